// The poll of a working loop: it reaches the desktop about once a frame, however fast the loop runs.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.h"

namespace quorla {

class WorkPoll {
  public:
    /// With every_call set the desktop is polled on each call (a slow loop that shows each step).
    explicit WorkPoll(Toolkit& tk, bool every_call = false);
    /// True when input arrived that stops a run: a left press or a typed character. Between the
    /// polls of the desktop it only counts.
    [[nodiscard]] bool stop();
    /// True when this call reached the desktop (so once-a-frame work may be done now).
    [[nodiscard]] bool polled() const { return polled_; }

  private:
    Toolkit& tk_;
    std::int64_t last_ms_;
    std::uint32_t calls_ = 0;
    bool polled_ = false;
    bool every_call_;
};

}  // namespace quorla
