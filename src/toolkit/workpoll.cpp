#include "toolkit/workpoll.h"

#include <algorithm>

#include "toolkit/poll.h"

namespace quorla {
namespace {

constexpr std::uint32_t kClockEvery = 64;  // at most so many calls between two readings of the clock
// Calls after which the desktop is polled anyway, for a clock that stands still: soon while the clock
// has only been seen to move when the desktop was polled (a host without a clock of its own), and
// after a million calls once it has moved by itself, which a loop seldom makes within a frame's time.
constexpr std::uint32_t kPollAtLeastEvery = 4096;
constexpr std::uint32_t kPollAtLeastEveryTimed = 1U << 20;
constexpr std::int64_t kFrameMs = 40;  // the input is polled every 40 ms: a stop within a tenth of a second
// Showing a frame costs some milliseconds of the work on a desktop whose display is not
// accelerated, so a working loop shows four frames a second.
constexpr std::int64_t kShowMs = 250;
constexpr int kMostChanges = 64;  // changes handed over at one poll
// A batched call is to take between about 15 and 60 microseconds: 16 to 64 calls a millisecond.
constexpr std::int64_t kMostCallsPerMs = 64;
constexpr std::int64_t kFewestCallsPerMs = 16;

}  // namespace

WorkPoll::WorkPoll(Toolkit& tk, bool every_call)
    : tk_(tk),
      last_ms_(tk.host.now_ms()),
      shown_ms_(last_ms_),
      clock_ms_(last_ms_),
      every_call_(every_call) {}

void WorkPoll::batches(std::int64_t first, std::int64_t most) {
    first_batch_ = batch_ = std::max<std::int64_t>(first, 1);
    most_batch_ = std::max(most, first_batch_);
}

std::uint32_t WorkPoll::most_stride() const {
    return std::uint32_t(std::max<std::int64_t>(1, kClockEvery * first_batch_ / batch_));
}

void WorkPoll::fit_batch(std::int64_t now) {
    const std::int64_t per_ms = measured_calls_ / (now - measured_ms_);
    if (per_ms > kMostCallsPerMs && batch_ < most_batch_) {
        batch_ = std::min(2 * batch_, most_batch_);
        stride_ = std::min(stride_, most_stride());
    } else if (per_ms < kFewestCallsPerMs) {
        halve_batch();
    }
}

void WorkPoll::halve_batch() { batch_ = std::max(batch_ / 2, first_batch_); }

bool WorkPoll::due_by_clock() {
    measured_calls_ += since_clock_;
    since_clock_ = 0;
    const std::int64_t now = tk_.host.now_ms();
    // Calls that took a frame's time since the last reading are far too long for a measure to wait
    // for: each of them would be a poll of its own, and no measure would ever end.
    if (now - clock_ms_ >= kFrameMs) halve_batch();
    if (now != clock_ms_) {
        // A clock seen to move after the first reading that follows a poll moves by itself.
        if (!first_reading_) clock_runs_ = true;
        // The first move after a poll starts a measure, each later one ends it and starts the
        // next: the time of a poll itself, or of a clock that only moves when polled, counts not.
        if (measured_ms_ >= 0 && now > measured_ms_ && most_batch_ > first_batch_) fit_batch(now);
        measured_ms_ = now;
        measured_calls_ = 0;
    }
    first_reading_ = false;
    // Slow steps (a large net, external programs) have the clock read more often, quick ones less.
    if (now - clock_ms_ > 2 && stride_ > 1) {
        stride_ /= 2;
    } else if (now == clock_ms_ && 2 * stride_ <= most_stride()) {
        stride_ *= 2;
    }
    clock_ms_ = now;
    const std::uint32_t at_least = clock_runs_ ? kPollAtLeastEveryTimed : kPollAtLeastEvery;
    if (!every_call_ && now - last_ms_ < kFrameMs && calls_ < at_least) return false;
    calls_ = 0;
    last_ms_ = now;
    measured_ms_ = -1;
    first_reading_ = true;
    if (now - shown_ms_ >= kShowMs) {
        shown_ms_ = now;
        if (draw_) draw_();
        show_frame(tk_, true);
    }
    return true;
}

bool WorkPoll::take_input(const std::function<bool(int key)>& stops) {
    for (int i = 0; i < kMostChanges; ++i) {
        tk_.input.key = Key::None;
        if (!mouse_action(tk_)) return false;
        const int k = tk_.input.key;
        if (stops(k)) return true;
        if (k == Key::LeftHeld || k == Key::RightHeld || k == Key::BothHeld) return false;
    }
    return false;
}

void WorkPoll::restart() {
    last_ms_ = tk_.host.now_ms();
    calls_ = 0;
    measured_ms_ = -1;
    first_reading_ = true;
}

}  // namespace quorla
