/*
 * A second thread samples the beat counter once per limit and aborts the process when two samples
 * in a row are equal, so a hang ends it between one and two limits after the last beat.
 */
#include "monkey/watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace quorla::monkey {

Watchdog::Watchdog(std::chrono::seconds limit, void (*report)())
    : limit_(limit), report_(report), thread_([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        // Set under the mutex, so that watch() cannot test the flag and then miss the notify.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
}

void Watchdog::watch() {
    std::unique_lock lock(mutex_);
    std::int64_t seen = beats.load();
    while (!stop_.wait_for(lock, limit_, [this] { return stopping_; })) {
        const std::int64_t now = beats.load();
        if (now != seen) {
            seen = now;
            continue;
        }
        std::fprintf(stderr, "monkey watchdog: the program has not reached the host for %lld s\n",
                     (long long)limit_.count());
        if (report_) report_();
        std::abort();
    }
}

}  // namespace quorla::monkey
