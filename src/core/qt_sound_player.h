#pragma once

#include <QDir>
#include <QSoundEffect>
#include <map>
#include <memory>

#include "core/sound.h"

namespace pikorino {

// One QSoundEffect per WAV file of the sound folder, loaded once; a new sound stops the one
// playing, and a file that is missing gives the desktop's beep. Without an audio output the
// player stays silent.
class QtSoundPlayer final : public SoundPlayer {
  public:
    explicit QtSoundPlayer(const QDir& soundFolder);
    void Play(std::string_view name) override;

  private:
    QDir folder_;
    bool silent_ = false;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace pikorino
