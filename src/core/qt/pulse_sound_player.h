// SPDX-License-Identifier: MIT
#pragma once

#include <pulse/context.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <QByteArray>
#include <QDir>
#include <chrono>
#include <string_view>

#include "core/sound.h"

namespace pikorino {

// Plays the WAV files of the sound folder through the desktop's sound server (PulseAudio or
// PipeWire). A file is read when it is played, as the program always did, so no sound waits in
// memory; the one played last is kept for its repeats. One stream serves every sound: a new
// sound flushes the one playing, and a stream that has played out is corked, so an idle program
// costs the server and itself nothing. A file that is missing or not a WAV gives the desktop's
// beep; without a sound server the player says so once, stays silent and asks the server again
// now and then.
class PulseSoundPlayer final : public SoundPlayer {
  public:
    explicit PulseSoundPlayer(const QDir& soundFolder);
    ~PulseSoundPlayer() override;
    PulseSoundPlayer(const PulseSoundPlayer&) = delete;
    PulseSoundPlayer& operator=(const PulseSoundPlayer&) = delete;

    void Play(std::string_view name) override;

  private:
    static constexpr std::chrono::seconds kReconnectPause{10};

    // Everything below runs with the main loop locked (or before it runs).
    void Connect();
    void Reconnect();
    void Disconnect();
    bool StreamFor(const pa_sample_spec& spec);
    void DropStream();
    void CancelDrain();
    void Feed();
    void TellSilent();
    static void OnContextState(pa_context* context, void* self);
    static void OnWritable(pa_stream* stream, size_t bytes, void* self);
    static void OnDrained(pa_stream* stream, int success, void* self);

    QDir folder_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::chrono::steady_clock::time_point connected_;
    pa_stream* stream_ = nullptr;
    pa_sample_spec streamSpec_{};
    pa_operation* drain_ = nullptr;
    QString fileName_;          // the WAV file played last
    QByteArray file_;           // its bytes
    std::string_view samples_;  // its samples, inside file_
    size_t written_ = 0;        // how many of them the stream has taken
    bool toldSilent_ = false;
};

}  // namespace pikorino
