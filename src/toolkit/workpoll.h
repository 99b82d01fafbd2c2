// The poll of a working loop (a run, an analysis): it reaches the desktop about once a frame, however
// fast the loop runs, and hands over the input that arrived meanwhile.
#pragma once

#include <cstdint>
#include <functional>

#include "toolkit/toolkit.h"

namespace quorla {

class WorkPoll {
  public:
    /// With every_call set the desktop is polled on each call (a slow loop that shows each step).
    explicit WorkPoll(Toolkit& tk, bool every_call = false);
    /// What to draw just before each frame is shown (the run's counters).
    void before_show(std::function<void()> draw) { draw_ = std::move(draw); }
    /// True when the desktop is to be polled now: about every 40 ms, and then the frame is shown
    /// about four times a second. Between the polls it only counts, reading the clock now and then.
    [[nodiscard]] bool due() {
        ++calls_;
        // Most calls of a quick loop only count: that part is inlined into the loop.
        if (!every_call_ && ++since_clock_ < stride_) return false;
        return due_by_clock();
    }
    /// Hands over every change waiting, so that a key behind pointer motion is not left lying: true
    /// at the first event code for which `stops` is true; false when none is left or a button is held.
    [[nodiscard]] bool take_input(const std::function<bool(int key)>& stops);
    /// The next poll is a frame away from now (after a dialog that waited for the user).
    void restart();
    /// Lets the loop do its work in batches, from `first` units a call up to `most`: a batch doubles
    /// while the clock shows calls of under about 15 microseconds and halves while they take over 60,
    /// so that the cost of each call is spread over more work on a quick loop without making its polls
    /// late. Only a clock that moves between two polls makes a batch grow; calls that took a frame's
    /// time halve it at once.
    void batches(std::int64_t first, std::int64_t most);
    /// The units of work for the next call.
    [[nodiscard]] std::int64_t batch() const { return batch_; }

  private:
    /// The rest of due(): reads the clock, polls when a frame's time has passed.
    bool due_by_clock();
    /// Fits the batch to the calls made while the clock moved on from `measured_ms_` to `now`.
    void fit_batch(std::int64_t now);
    /// Halves the batch, down to the first.
    void halve_batch();
    /// The most calls between two readings of the clock: as many as make the work of kClockEvery
    /// calls of the first batch, so that a loop that slows down all at once is seen to do so soon.
    [[nodiscard]] std::uint32_t most_stride() const;

    Toolkit& tk_;
    std::int64_t last_ms_;
    std::int64_t shown_ms_;
    std::int64_t clock_ms_;          // when the clock was read last
    std::uint32_t stride_ = 1;       // calls between two readings of the clock
    std::uint32_t since_clock_ = 0;  // calls since the last reading
    std::uint32_t calls_ = 0;
    std::int64_t batch_ = 1;
    std::int64_t first_batch_ = 1;
    std::int64_t most_batch_ = 1;
    std::int64_t measured_ms_ = -1;     // when the clock was seen to move since the last poll, or -1
    std::uint32_t measured_calls_ = 0;  // calls since then
    bool first_reading_ = true;         // the next reading is the first since the last poll
    bool clock_runs_ = false;           // the clock was seen to move between two polls
    bool every_call_;
    std::function<void()> draw_;
};

}  // namespace quorla
