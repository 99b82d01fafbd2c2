/*
 * Plays a prepared script of input to the program on a simulated clock, so no real time passes.
 * The building calls append steps, each with a delay, some events and perhaps a check. While the
 * program polls or waits, the clock `now_` moves on and a due step puts its events in `queue_`,
 * from which polling takes them one by one. A delay counts from the moment the step before it was
 * supplied, so a late step shifts all that follow.
 */
#include "support/scripted_host.h"

#include <algorithm>

namespace quorla::test {
namespace {

constexpr int idle_waits_allowed = 2000;  // about two minutes of a blinking cursor with nothing to do

InputEvent event(InputEvent::Kind kind, int x, int y, int button = 0, int code = 0) {
    InputEvent e;
    e.kind = kind;
    e.x = std::clamp(x, 0, Screen::max_x);
    e.y = std::clamp(y, 0, Screen::max_y);
    e.button = button;
    e.code = code;
    return e;
}

}  // namespace

// A delay set by `after` serves one step only; the next falls back to `pace_ms_`.
ScriptedHost& ScriptedHost::add(std::vector<InputEvent> events, std::function<void()> check) {
    Step step;
    step.delay_ms = next_delay_.value_or(pace_ms_);
    next_delay_.reset();
    step.events = std::move(events);
    step.check = std::move(check);
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedHost& ScriptedHost::after(std::int64_t ms) {
    next_delay_ = ms;
    return *this;
}

ScriptedHost& ScriptedHost::move(int x, int y) {
    pointer_x_ = x, pointer_y_ = y;
    return add({event(InputEvent::Kind::Motion, x, y)});
}

ScriptedHost& ScriptedHost::press(int x, int y, int button) {
    pointer_x_ = x, pointer_y_ = y;
    return add({event(InputEvent::Kind::Motion, x, y), event(InputEvent::Kind::MouseDown, x, y, button)});
}

ScriptedHost& ScriptedHost::release(int x, int y, int button) {
    pointer_x_ = x, pointer_y_ = y;
    return add({event(InputEvent::Kind::Motion, x, y), event(InputEvent::Kind::MouseUp, x, y, button)});
}

ScriptedHost& ScriptedHost::click(int x, int y, int button) {
    pointer_x_ = x, pointer_y_ = y;
    return add({event(InputEvent::Kind::Motion, x, y), event(InputEvent::Kind::MouseDown, x, y, button),
                event(InputEvent::Kind::MouseUp, x, y, button)});
}

ScriptedHost& ScriptedHost::double_click(int x, int y) {
    click(x, y);
    after(100);
    return click(x, y);
}

ScriptedHost& ScriptedHost::drag(int x1, int y1, int x2, int y2) {
    press(x1, y1);
    constexpr int moves = 4;
    for (int i = 1; i <= moves; ++i) {
        after(40);
        // Multiplying before dividing makes the last move land exactly on the target: from 10 to
        // 20 the moves go to 12, 15, 17 and 20.
        move(x1 + (x2 - x1) * i / moves, y1 + (y2 - y1) * i / moves);
    }
    after(40);
    return release(x2, y2);
}

ScriptedHost& ScriptedHost::type(const std::string& text) {
    // Unsigned, because `key` would take a negative char as an extended key.
    for (unsigned char c : text) key(c);
    return *this;
}

ScriptedHost& ScriptedHost::key(int code) {
    const auto kind = code > 0 ? InputEvent::Kind::Character : InputEvent::Kind::ExtendedKey;
    return add({event(kind, pointer_x_, pointer_y_, 0, code > 0 ? code : -code),
                event(InputEvent::Kind::KeyUp, pointer_x_, pointer_y_)});
}

ScriptedHost& ScriptedHost::key_down(int code) {
    const auto kind = code > 0 ? InputEvent::Kind::Character : InputEvent::Kind::ExtendedKey;
    return add({event(kind, pointer_x_, pointer_y_, 0, code > 0 ? code : -code)});
}

ScriptedHost& ScriptedHost::key_up() { return add({event(InputEvent::Kind::KeyUp, pointer_x_, pointer_y_)}); }

ScriptedHost& ScriptedHost::close_window() {
    return add({event(InputEvent::Kind::Close, pointer_x_, pointer_y_)});
}

ScriptedHost& ScriptedHost::wait(std::int64_t ms) {
    after(ms);
    return add({});
}

ScriptedHost& ScriptedHost::then(std::function<void()> check) {
    // Without a delay of its own the check runs once the program has taken the earlier events,
    // since steps are supplied only while `queue_` is empty.
    if (!next_delay_) next_delay_ = 0;
    return add({}, std::move(check));
}

bool ScriptedHost::supply_due_step() {
    if (steps_.empty() || now_ < last_step_at_ + steps_.front().delay_ms) return false;
    // The step leaves the script before its check runs, so a check may itself append steps.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    last_step_at_ = now_;
    idle_waits_ = 0;
    for (InputEvent e : step.events) {
        e.time_ms = now_;
        queue_.push_back(e);
    }
    if (step.check) step.check();
    return true;
}

std::optional<InputEvent> ScriptedHost::next_event() {
    ++polls_;
    if (queue_.empty()) {
        ++now_;  // a working loop's poll takes time too
        supply_due_step();
    }
    if (queue_.empty()) return std::nullopt;
    InputEvent e = queue_.front();
    queue_.pop_front();
    return e;
}

// A negative deadline means a wait without limit, which can end only through input.
void ScriptedHost::wait_until(std::int64_t deadline_ms) {
    // Input is waiting, so the wait ends at once; the clock still moves, as a real one would.
    if (!queue_.empty()) {
        ++now_;
        return;
    }
    if (steps_.empty()) {
        if (deadline_ms < 0 || ++idle_waits_ > idle_waits_allowed)
            throw ScriptRanOut("the program waits for input, but the script has no more steps");
        now_ = std::max(now_, deadline_ms);
        return;
    }
    const std::int64_t due = last_step_at_ + steps_.front().delay_ms;
    // A deadline equal to the due time still gets the step: with a step due at 150, a wait until
    // 100 just moves the clock to 100.
    if (deadline_ms >= 0 && deadline_ms < due) {
        now_ = std::max(now_, deadline_ms);
        return;
    }
    now_ = std::max(now_, due);
    supply_due_step();
}

// The time wraps at midnight and the date stays: 700 ms after 23:59:59.500 it is 00:00:00.200.
CivilTime ScriptedHost::local_time() {
    CivilTime t = start_time;
    const std::int64_t ms = now_ + t.millisecond + 1000LL * (t.second + 60LL * (t.minute + 60LL * t.hour));
    t.millisecond = static_cast<int>(ms % 1000);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.hour = static_cast<int>(ms / 3600000 % 24);
    return t;
}

// Queues no motion event; key steps already in the script keep the position they were built with.
void ScriptedHost::warp_pointer(int x, int y) {
    pointer_x_ = x;
    pointer_y_ = y;
}

void ScriptedHost::present(const Screen& screen) {
    ++frames_;
    last_frame_ = screen.pixels();
}

}  // namespace quorla::test
