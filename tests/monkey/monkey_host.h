// A Host for the monkey: virtual time, and input that a source makes up whenever the program asks for
// it and the next action falls due. It never runs out; it ends the run by throwing once its event
// budget is spent, and it throws when the program works for too long without ever waiting.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/host.h"

namespace quorla::monkey {

/// Thrown by the host when its event budget is spent; unwinds the application as its exit does.
struct BudgetSpent {};

/// A fault the monkey found: unwinds the application and fails the run with its text.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MonkeyHost;

/// Makes up the next action: appends its events to the host.
class ActionSource {
  public:
    virtual ~ActionSource() = default;
    /// Called when the program asks for input, the queue is empty and the next action is due.
    /// working is true when the program has not waited for input since the last action.
    virtual void next_action(MonkeyHost& host, bool working) = 0;
};

class MonkeyHost : public Host {
  public:
    /// budget: input events to feed; hang_ms: virtual time the program may work without waiting.
    /// beats is counted at each call, for a watchdog.
    MonkeyHost(std::int64_t budget, std::int64_t hang_ms, std::atomic<std::int64_t>* beats)
        : budget_(budget), hang_ms_(hang_ms), beats_(beats) {}

    void set_source(ActionSource* source) { source_ = source; }

    // --- what a source appends: each event follows the one before by delay_ms ---
    void move(int x, int y, std::int64_t delay_ms);
    void press(int x, int y, int button, std::int64_t delay_ms);
    void release(int x, int y, int button, std::int64_t delay_ms);
    void key(int code, std::int64_t delay_ms);  // > 0 a character, < 0 minus a scan code
    void close_window(std::int64_t delay_ms);
    /// The next action falls due gap_ms after the last event queued.
    void pause(std::int64_t gap_ms) { next_due_ = last_queued_ + gap_ms; }

    int pointer_x() const { return pointer_x_; }
    int pointer_y() const { return pointer_y_; }
    std::int64_t events_fed() const { return fed_; }
    std::int64_t budget() const { return budget_; }
    /// Virtual time since the program last waited for input.
    std::int64_t working_ms() const { return now_ - last_wait_; }
    /// Frames shown; the host only counts them.
    std::int64_t frames() const { return frames_; }

    // --- Host ---
    void present(const Screen&) override { ++frames_; }
    std::optional<InputEvent> next_event() override;
    void wait_until(std::int64_t deadline_ms) override;
    std::int64_t now_ms() override { return ++now_; }  // reading the clock takes time too
    CivilTime local_time() override;
    void warp_pointer(int x, int y) override { pointer_x_ = x, pointer_y_ = y; }
    void show_pointer(bool) override {}
    void tone(int) override {}

  private:
    void queue(InputEvent::Kind kind, int x, int y, int button, int code, std::int64_t delay_ms);
    void make_action(bool working);
    void check_hang() const;

    ActionSource* source_ = nullptr;
    std::deque<InputEvent> queue_;  // events with the time they fall due, in order
    std::int64_t budget_;
    std::int64_t hang_ms_;
    std::atomic<std::int64_t>* beats_;
    std::int64_t fed_ = 0;
    std::int64_t now_ = 0;
    std::int64_t last_wait_ = 0;
    std::int64_t last_queued_ = 0;
    std::int64_t next_due_ = 500;
    bool waited_since_action_ = true;
    int pointer_x_ = 320, pointer_y_ = 240;
    std::int64_t frames_ = 0;
};

}  // namespace quorla::monkey
