#include "core/qt_sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>

namespace pikorino {
namespace {

bool HasAudioOutput() {
    // The audio backend explains a missing sound server in words of its own; ours is enough.
    QLoggingCategory::setFilterRules("default.warning=false");
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    QLoggingCategory::setFilterRules(QString());
    return found;
}

}  // namespace

QtSoundPlayer::QtSoundPlayer(const QDir& soundFolder) : folder_(soundFolder) {
    // Every effect would otherwise complain once of the missing device.
    if (!HasAudioOutput()) {
        silent_ = true;
        qWarning("pikorino: no audio output device, playing without sound");
        return;
    }
    for (const QFileInfo& file : folder_.entryInfoList({"*.wav"}, QDir::Files)) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        effects_.emplace(file.fileName().toLower(), std::move(effect));
    }
}

void QtSoundPlayer::Play(std::string_view name) {
    if (silent_) {
        return;
    }
    // Names come as "\sound\food.wav"; only the file name selects the effect.
    const QString path = QString::fromUtf8(name.data(), qsizetype(name.size()));
    const QString file = path.section(QLatin1Char('\\'), -1).toLower();
    const auto found = effects_.find(file);
    if (playing_ != nullptr) {
        playing_->stop();
        playing_ = nullptr;
    }
    if (found == effects_.end() || found->second->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    playing_ = found->second.get();
    playing_->play();
}

}  // namespace pikorino
