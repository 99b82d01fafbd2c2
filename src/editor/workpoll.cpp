#include "editor/workpoll.h"

#include "toolkit/poll.h"

namespace quorla {
namespace {

constexpr std::uint32_t kClockEvery = 16;          // calls between two readings of the clock
constexpr std::uint32_t kPollAtLeastEvery = 4096;  // calls after which the desktop is polled anyway
constexpr std::int64_t kFrameMs = 16;              // a frame of the display

}  // namespace

WorkPoll::WorkPoll(Toolkit& tk, bool every_call)
    : tk_(tk), last_ms_(tk.host.now_ms()), every_call_(every_call) {}

bool WorkPoll::stop() {
    polled_ = false;
    ++calls_;
    if (!every_call_ && calls_ % kClockEvery != 0) return false;
    const std::int64_t now = tk_.host.now_ms();
    if (!every_call_ && now - last_ms_ < kFrameMs && calls_ < kPollAtLeastEvery) return false;
    calls_ = 0;
    last_ms_ = now;
    polled_ = true;
    show_frame(tk_);
    // Every change waiting is handed over, so that a key behind pointer motion is not left lying.
    for (int i = 0; i < 64; ++i) {
        tk_.input.key = Key::None;
        if (!mouse_action(tk_)) break;
        const int k = tk_.input.key;
        if (k >= 0 && k != Key::None && k != Key::Consumed) return true;
        if (k == Key::LeftHeld || k == Key::RightHeld || k == Key::BothHeld) break;
    }
    if (tk_.input.close_requested) return true;
    return false;
}

}  // namespace quorla
