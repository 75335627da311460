#pragma once

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <map>
#include <memory>

#include "core/sound.h"

namespace pikorino {

// The WAV files of the sound folder, read once; each sound plays through an audio stream that
// is opened for it and closed when it has played, so that an idle program keeps no stream
// open (an open one keeps the sound server and the program waking many times a second). A new
// sound stops the one playing; a file that is missing gives the desktop's beep. Without an
// audio output the player stays silent.
class QtSoundPlayer final : public SoundPlayer {
  public:
    explicit QtSoundPlayer(const QDir& soundFolder);
    ~QtSoundPlayer() override;
    void Play(std::string_view name) override;

  private:
    struct Clip {
        QAudioFormat format;
        QByteArray samples;
    };

    void Stop();

    bool silent_ = false;
    std::map<QString, Clip> clips_;
    QBuffer buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace pikorino
