/*
 * Loads every readable WAV in the sound folder into memory at construction, keyed by lower-case
 * file name, and plays one clip at a time through a new QAudioSink that reads a shared QBuffer.
 * Play stops the current sink first, and a sink that goes idle is torn down from a deferred call.
 */
#include "core/qt_sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QTimer>

#include "core/wav_clip.h"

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

QtSoundPlayer::QtSoundPlayer(const QDir& soundFolder) {
    if (!HasAudioOutput()) {
        // Returns before loading any clip, so Play never looks one up.
        silent_ = true;
        qWarning("pikorino: no audio output device, playing without sound");
        return;
    }
    for (const QFileInfo& info : soundFolder.entryInfoList({"*.wav"}, QDir::Files)) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray bytes = file.readAll();
        const auto wav = ReadWav(std::string_view(bytes.constData(), size_t(bytes.size())));
        if (!wav) {
            continue;
        }
        Clip clip;
        clip.format.setSampleRate(wav->sampleRate);
        clip.format.setChannelCount(wav->channels);
        // 8-bit WAV samples are unsigned; every other depth is played as signed 16-bit.
        clip.format.setSampleFormat(wav->bitsPerSample == 8 ? QAudioFormat::UInt8
                                                            : QAudioFormat::Int16);
        clip.samples = QByteArray(wav->samples.data(), qsizetype(wav->samples.size()));
        // Lower-cased to match Play's lookup; emplace keeps a clip already stored under the same
        // name.
        clips_.emplace(info.fileName().toLower(), std::move(clip));
    }
}

QtSoundPlayer::~QtSoundPlayer() {
    Stop();
}

void QtSoundPlayer::Stop() {
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
}

void QtSoundPlayer::Play(std::string_view name) {
    if (silent_) {
        return;
    }
    Stop();
    // Names come as "\sound\food.wav"; only the file name selects the clip.
    const QString path = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // Takes the text after the last backslash: \sound\food.wav gives food.wav, and a name without
    // a backslash is used whole.
    const auto found = clips_.find(path.section(QLatin1Char('\\'), -1).toLower());
    if (found == clips_.end()) {
        QApplication::beep();
        return;
    }
    // QBuffer ignores setData while it is open, which is why Stop closed it first.
    buffer_.setData(found->second.samples);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(found->second.format);
    QAudioSink* sink = sink_.get();
    // Played out: close the stream once the signal has returned, unless a new sound has
    // taken its place meanwhile.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, sink](QAudio::State state) {
        if (state == QAudio::IdleState) {
            QTimer::singleShot(0, sink, [this, sink] {
                if (sink_.get() == sink) {
                    Stop();
                }
            });
        }
    });
    // Started after the connect, so the idle state is not missed.
    sink->start(&buffer_);
}

}  // namespace pikorino
