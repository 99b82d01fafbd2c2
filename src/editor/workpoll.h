// The poll of a working loop: it reaches the desktop about once a frame, however fast the loop runs.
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
    /// True when input arrived that stops a run: a left press or a typed character. Between the
    /// polls of the desktop it only counts.
    [[nodiscard]] bool stop();
    /// True when this call showed a frame (so work done once a frame shown may be done now).
    [[nodiscard]] bool polled() const { return polled_; }

  private:
    Toolkit& tk_;
    std::int64_t last_ms_;
    std::int64_t shown_ms_;
    std::int64_t clock_ms_;          // when the clock was read last
    std::uint32_t stride_ = 1;       // calls between two readings of the clock
    std::uint32_t since_clock_ = 0;  // calls since the last reading
    std::uint32_t calls_ = 0;
    bool polled_ = false;
    bool every_call_;
    std::function<void()> draw_;
};

}  // namespace quorla
