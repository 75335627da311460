// SPDX-License-Identifier: MIT
#include "app/qt/termination_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace pikorino {
namespace {

// Global because the signal handler can reach nothing else: [0] is watched by the notifier, [1] is
// written by the handler.
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe.
void OnSignal(int) {
    const char byte = 1;
    // The write end is non-blocking, so with the pipe full the byte is dropped rather than
    // stalling the handler, and the bytes already queued still wake the loop.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

TerminationWatch::TerminationWatch(std::function<void()> onTerminate)
    : onTerminate_(std::move(onTerminate)) {
    // On failure nothing is installed, and the three signals keep their default action.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Drains every pending byte, so signals queued before this runs give a single onTerminate_
        // call.
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        onTerminate_();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

TerminationWatch::~TerminationWatch() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, SIG_DFL);
    }
}

}  // namespace pikorino
