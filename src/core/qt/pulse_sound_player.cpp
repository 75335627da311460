// SPDX-License-Identifier: MIT
#include "core/qt/pulse_sound_player.h"

#include <pulse/proplist.h>

#include <QApplication>
#include <QFile>
#include <algorithm>

#include "core/wav_clip.h"

namespace pikorino {
namespace {

// Locks the main loop for the scope.
class Locked {
  public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    pa_threaded_mainloop* loop_;
};

void Forget(pa_operation* operation) {
    if (operation) {
        pa_operation_unref(operation);
    }
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

pa_sample_spec SpecOf(const WavClip& clip) {
    pa_sample_spec spec{};
    spec.format = clip.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    spec.rate = static_cast<uint32_t>(clip.sampleRate);
    spec.channels = static_cast<uint8_t>(clip.channels);
    return spec;
}

}  // namespace

PulseSoundPlayer::PulseSoundPlayer(const QDir& soundFolder) : folder_(soundFolder) {
    loop_ = pa_threaded_mainloop_new();
    Connect();
    if (pa_threaded_mainloop_start(loop_) < 0) {
        TellSilent();
    }
}

// Connecting goes on in the background: a sound asked for before the server has answered is
// skipped, and start-up never waits for the server.
void PulseSoundPlayer::Connect() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Pikorino");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "io.github.pikorino.pikorino");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "pikorino");
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Pikorino", properties);
    pa_proplist_free(properties);
    pa_context_set_state_callback(context_, &PulseSoundPlayer::OnContextState, this);
    connected_ = std::chrono::steady_clock::now();
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        TellSilent();
    }
}

// A sound server that went away (restarted, or not yet started at log-in) is asked again now
// and then, so the sounds come back without restarting the program.
void PulseSoundPlayer::Reconnect() {
    if (std::chrono::steady_clock::now() - connected_ < kReconnectPause) {
        return;
    }
    Disconnect();
    pa_context_unref(context_);
    Connect();
}

void PulseSoundPlayer::Disconnect() {
    DropStream();
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
}

PulseSoundPlayer::~PulseSoundPlayer() {
    {
        Locked lock(loop_);
        Disconnect();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
}

void PulseSoundPlayer::TellSilent() {
    if (!toldSilent_) {
        toldSilent_ = true;
        qWarning("pikorino: no audio output device, playing without sound");
    }
}

void PulseSoundPlayer::OnContextState(pa_context* context, void* self) {
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        static_cast<PulseSoundPlayer*>(self)->TellSilent();
    }
}

void PulseSoundPlayer::Play(std::string_view name) {
    // Names come as "\sound\food.wav"; only the file name selects the file.
    const QString fileName =
        QString::fromUtf8(name.data(), qsizetype(name.size())).section(QLatin1Char('\\'), -1);
    // The wheel plays its sound at every step: the file played last is not read again.
    QByteArray bytes = fileName == fileName_ ? file_ : ReadFile(folder_.filePath(fileName));
    const auto wav = ReadWav(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!wav) {
        QApplication::beep();
        return;
    }
    if (wav->samples.empty()) {
        return;
    }
    Locked lock(loop_);
    const pa_context_state_t state = pa_context_get_state(context_);
    if (!PA_CONTEXT_IS_GOOD(state)) {
        Reconnect();
    }
    if (state != PA_CONTEXT_READY || !StreamFor(SpecOf(*wav))) {
        return;
    }
    CancelDrain();
    const auto start = wav->samples.data() - bytes.constData();
    file_ = std::move(bytes);
    fileName_ = fileName;
    samples_ = std::string_view(file_.constData() + start, wav->samples.size());
    written_ = 0;
    Forget(pa_stream_flush(stream_, nullptr, nullptr));
    Forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
    Feed();
}

bool PulseSoundPlayer::StreamFor(const pa_sample_spec& spec) {
    if (stream_ && (!pa_sample_spec_equal(&spec, &streamSpec_) ||
                    !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)))) {
        DropStream();
    }
    if (stream_) {
        return true;
    }
    if (!pa_sample_spec_valid(&spec)) {
        return false;
    }
    stream_ = pa_stream_new(context_, "Pikorino", &spec, nullptr);
    if (!stream_) {
        return false;
    }
    streamSpec_ = spec;
    pa_stream_set_write_callback(stream_, &PulseSoundPlayer::OnWritable, this);
    if (pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) <
        0) {
        DropStream();
        return false;
    }
    return true;
}

// The wait for the sound before it to play out must not cork the stream under a new one.
void PulseSoundPlayer::CancelDrain() {
    if (drain_) {
        pa_operation_cancel(drain_);
        pa_operation_unref(drain_);
        drain_ = nullptr;
    }
}

void PulseSoundPlayer::DropStream() {
    CancelDrain();
    if (stream_) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
}

void PulseSoundPlayer::OnWritable(pa_stream*, size_t, void* self) {
    static_cast<PulseSoundPlayer*>(self)->Feed();
}

// Hands the stream as much of the sound as it takes now; once all of it is in, waits for it to
// play out (which also starts a sound shorter than the stream's start-up buffer).
void PulseSoundPlayer::Feed() {
    if (written_ == samples_.size() || pa_stream_get_state(stream_) != PA_STREAM_READY) {
        return;
    }
    const size_t writable = pa_stream_writable_size(stream_);
    if (writable == size_t(-1)) {
        return;
    }
    const size_t bytes = std::min(writable, samples_.size() - written_);
    if (bytes > 0 && pa_stream_write(stream_, samples_.data() + written_, bytes, nullptr, 0,
                                     PA_SEEK_RELATIVE) == 0) {
        written_ += bytes;
    }
    if (written_ == samples_.size()) {
        drain_ = pa_stream_drain(stream_, &PulseSoundPlayer::OnDrained, this);
    }
}

// Played out: cork the stream so the server stops asking it for more.
void PulseSoundPlayer::OnDrained(pa_stream* stream, int, void* self) {
    auto* player = static_cast<PulseSoundPlayer*>(self);
    if (player->drain_) {
        pa_operation_unref(player->drain_);
        player->drain_ = nullptr;
    }
    Forget(pa_stream_cork(stream, 1, nullptr, nullptr));
}

}  // namespace pikorino
