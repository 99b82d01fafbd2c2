/*
 * Plays the user against a virtual clock that moves only when the program polls or waits, so no
 * real time passes between inputs. An action source queues events stamped in the future;
 * next_event hands over those that are due, and wait_until jumps the clock ahead to them. When the
 * queue is empty and its last stamp has passed, either call asks the source for another action.
 */
#include "monkey/monkey_host.h"

#include <algorithm>

#include "platform/screen.h"

namespace quorla::monkey {

// Stamps strictly increase, as each delay counts from the later of the last stamp and now, and is
// at least 1 ms. At now 100 with the last stamp 150, a delay of 20 gives 170, and the next action
// is due at 171.
void MonkeyHost::queue(InputEvent::Kind kind, int x, int y, int button, int code, std::int64_t delay_ms) {
    InputEvent e;
    e.kind = kind;
    e.x = std::clamp(x, 0, Screen::max_x);
    e.y = std::clamp(y, 0, Screen::max_y);
    e.button = button;
    e.code = code;
    last_queued_ = std::max(last_queued_, now_) + std::max<std::int64_t>(delay_ms, 1);
    e.time_ms = last_queued_;
    pointer_x_ = e.x, pointer_y_ = e.y;
    queue_.push_back(e);
    next_due_ = last_queued_ + 1;
}

void MonkeyHost::move(int x, int y, std::int64_t delay_ms) {
    queue(InputEvent::Kind::Motion, x, y, 0, 0, delay_ms);
}

void MonkeyHost::press(int x, int y, int button, std::int64_t delay_ms) {
    move(x, y, delay_ms);
    queue(InputEvent::Kind::MouseDown, x, y, button, 0, 1);
}

void MonkeyHost::release(int x, int y, int button, std::int64_t delay_ms) {
    move(x, y, delay_ms);
    queue(InputEvent::Kind::MouseUp, x, y, button, 0, 1);
}

// Positive codes are characters, others extended keys stored without their sign: -16 goes out as
// extended key 16.
void MonkeyHost::key(int code, std::int64_t delay_ms) {
    const auto kind = code > 0 ? InputEvent::Kind::Character : InputEvent::Kind::ExtendedKey;
    queue(kind, pointer_x_, pointer_y_, 0, code > 0 ? code : -code, delay_ms);
    queue(InputEvent::Kind::KeyUp, pointer_x_, pointer_y_, 0, 0, 30);
}

void MonkeyHost::close_window(std::int64_t delay_ms) {
    queue(InputEvent::Kind::Close, pointer_x_, pointer_y_, 0, 0, delay_ms);
}

void MonkeyHost::check_hang() const {
    if (now_ - last_wait_ > hang_ms_)
        throw Fault("hang: the program worked for " + std::to_string((now_ - last_wait_) / 1000) +
                    " s of virtual time without waiting for input, while input kept coming");
}

void MonkeyHost::make_action(bool working) {
    // Checked only between actions, so an action already queued is fed whole even if it passes the
    // budget.
    if (fed_ >= budget_) throw BudgetSpent{};
    const std::size_t before = queue_.size();
    if (source_ != nullptr) source_->next_action(*this, working);
    if (queue_.size() == before) pause(200);  // a source that had nothing to say: ask again later
    waited_since_action_ = false;
}

std::optional<InputEvent> MonkeyHost::next_event() {
    if (beats_) beats_->fetch_add(1, std::memory_order_relaxed);
    check_hang();
    if (queue_.empty() && now_ >= next_due_) make_action(!waited_since_action_);
    if (queue_.empty() || queue_.front().time_ms > now_) {
        // Without this step a loop that polls but never waits would never reach the next stamp.
        ++now_;  // a working loop's poll takes time too
        return std::nullopt;
    }
    InputEvent e = queue_.front();
    queue_.pop_front();
    ++fed_;
    return e;
}

void MonkeyHost::wait_until(std::int64_t deadline_ms) {
    if (beats_) beats_->fetch_add(1, std::memory_order_relaxed);
    last_wait_ = now_;
    waited_since_action_ = true;
    const std::int64_t due = queue_.empty() ? next_due_ : queue_.front().time_ms;
    if (due <= now_) {
        ++now_;
        if (queue_.empty()) make_action(false);
        last_wait_ = now_;
        return;
    }
    // A negative deadline means none.
    if (deadline_ms >= 0 && deadline_ms < due) {
        now_ = std::max(now_, deadline_ms);
    } else {
        now_ = due;
        if (queue_.empty()) make_action(false);
    }
    // Set again after the jump, so that time spent waiting does not count as work in check_hang.
    last_wait_ = now_;
}

CivilTime MonkeyHost::local_time() {
    CivilTime t{2026, 3, 5, 4, 10, 0, 0, 0};
    // The start's hour and minute must be read before they are overwritten below. The date stays
    // fixed when the hour wraps past 23.
    const std::int64_t ms = now_ + 1000LL * 60 * (60LL * t.hour + t.minute);
    t.millisecond = int(ms % 1000);
    t.second = int(ms / 1000 % 60);
    t.minute = int(ms / 60000 % 60);
    t.hour = int(ms / 3600000 % 24);
    return t;
}

}  // namespace quorla::monkey
