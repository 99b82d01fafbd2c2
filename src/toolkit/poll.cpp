#include "toolkit/poll.h"

#include <cmath>
#include <vector>

#include "toolkit/exit.h"

namespace quorla {
namespace {

constexpr std::int64_t idle_saver_ticks = 3281;
constexpr std::int64_t repeat_pause_ms = 400;  // a held button repeats after this pause ...
constexpr std::int64_t repeat_every_ms = 55;   // ... about once a tick
constexpr std::int64_t frame_ms = 16;

/// Moves every event waiting at the host into the toolkit's own queue, so that waiting sleeps.
void pull_events(Toolkit& tk) {
    while (auto e = tk.host.next_event()) tk.input.pending.push_back(*e);
}

/// Takes the next event, the queued ones first.
std::optional<InputEvent> take_event(Toolkit& tk) {
    if (tk.input.pending.empty()) return tk.host.next_event();
    InputEvent e = tk.input.pending.front();
    tk.input.pending.pop_front();
    return e;
}

bool event_waiting(Toolkit& tk) {
    pull_events(tk);
    return !tk.input.pending.empty();
}

/// Takes the pointer motion at the head of the queue.
void take_motion(Toolkit& tk) {
    auto& q = tk.input.pending;
    while (!q.empty() && q.front().kind == InputEvent::Kind::Motion) {
        tk.input.pointer_x = q.front().x;
        tk.input.pointer_y = q.front().y;
        q.pop_front();
    }
}

/// Takes pointer motion up to the next change and returns that change, if any.
std::optional<InputEvent> next_change(Toolkit& tk) {
    while (auto e = take_event(tk)) {
        // Only the mouse tells where the pointer is. A key typed ahead carries the position from
        // before the arrow keys ahead of it moved the pointer, and must not move it back.
        const bool mouse = e->kind == InputEvent::Kind::Motion || e->kind == InputEvent::Kind::MouseDown ||
                           e->kind == InputEvent::Kind::MouseUp;
        if (mouse) {
            tk.input.pointer_x = e->x;
            tk.input.pointer_y = e->y;
        }
        if (e->kind == InputEvent::Kind::Motion) continue;
        if (e->kind == InputEvent::Kind::Close) {
            tk.input.close_requested = true;
            continue;
        }
        return e;
    }
    return std::nullopt;
}

void apply_button(Toolkit& tk, const InputEvent& e) {
    const int bit = e.button == 2 ? 2 : 1;
    const int before = tk.input.buttons;
    if (e.kind == InputEvent::Kind::MouseDown)
        tk.input.buttons |= bit;
    else
        tk.input.buttons &= ~bit;
    if (before == 0 && tk.input.buttons != 0) tk.input.held_since_ms = tk.host.now_ms();
}

int button_code(const InputEvent& e) {
    const bool left = e.button != 2;
    if (e.kind == InputEvent::Kind::MouseDown) return left ? Key::LeftPress : Key::RightPress;
    return left ? Key::LeftRelease : Key::RightRelease;
}

/// How long the dialog poll may sleep: until the next input, the next tick, or the next held repeat.
std::int64_t wait_deadline(Toolkit& tk) {
    const std::int64_t now = tk.host.now_ms();
    if (tk.input.buttons != 0) {
        const std::int64_t first = tk.input.held_since_ms + repeat_pause_ms;
        if (now < first) return first;
        return std::max(now, tk.input.last_held_ms + repeat_every_ms);
    }
    return now + 1000 / 18;
}

/// Sleeps until input arrives or the deadline passes; a held button alone wakes at its repeat pace.
void wait_for_input(Toolkit& tk) {
    if (event_waiting(tk)) return;
    show_frame(tk, false);
    const std::int64_t deadline = wait_deadline(tk);
    if (tk.host.now_ms() < deadline) tk.host.wait_until(deadline);
}

/// Keeps the event and the last button code of the dialog under a dialog that the poll itself opens:
/// the inner dialog's last key and button reach nothing under it.
struct KeepDialogEvent {
    Toolkit& tk;
    int key = tk.input.key;
    int act = tk.dialog.act;
    bool first = tk.dialog.first;
    ~KeepDialogEvent() {
        tk.input.key = key;
        tk.dialog.act = act;
        tk.dialog.first = first;
    }
};

void serve_close(Toolkit& tk) {
    if (!tk.input.close_requested || !tk.input.recur) return;
    tk.input.close_requested = false;
    tk.input.recur = false;
    const KeepDialogEvent keep{tk};
    if (tk.on_close)
        tk.on_close();
    else
        bye(tk);
    tk.input.recur = true;
}

/// Ctrl-P, Alt-P, Alt-C, Ctrl-S and Ctrl-Q; a hot key's own dialogs poll without hot keys.
/// The dialog poll's result after a global hot key: the screen saver's key reports nothing.
bool serve_hotkey(Toolkit& tk, bool result) {
    const int k = tk.input.key;
    if (!serve_hot_key(tk)) return result;
    return k == Key::CtrlS ? false : result;
}

}  // namespace

bool serve_hot_key(Toolkit& tk) {
    if (!tk.input.recur) return false;
    const int k = tk.input.key;
    if (k != Key::CtrlP && k != Key::AltP && k != Key::AltC && k != Key::CtrlS && k != Key::CtrlQ)
        return false;
    tk.input.recur = false;
    {
        // `key` keeps the hot key's code: the photo dialog's or the printer message's last key, and
        // the event that ends the screen saver, are not handed to the dialog under them.
        const KeepDialogEvent keep{tk};
        if (k == Key::CtrlS) {
            tk.input.idlestart = 0;
            night(tk);
        } else if (k == Key::CtrlQ) {
            tk.input.recur = true;
            bye(tk);
        } else if (tk.on_hotkey) {
            tk.on_hotkey(k);
        }
    }
    tk.input.recur = true;
    return true;
}

void start_clock(Toolkit& tk) {
    tk.start_ms = tk.host.now_ms();
    const CivilTime t = tk.host.local_time();
    const double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
    tk.start_ticks = static_cast<std::int64_t>(seconds * 18.2);
}

std::int64_t ticks(Toolkit& tk) { return ticks_at(tk, tk.host.now_ms()); }

std::int64_t ticks_at(const Toolkit& tk, std::int64_t host_ms) {
    return tk.start_ticks + (host_ms - tk.start_ms) * 182 / 10000;
}

bool mouse_action(Toolkit& tk) {
    InputState& in = tk.input;
    bool result = false;
    const std::optional<InputEvent> change = next_change(tk);
    if (change && change->kind == InputEvent::Kind::KeyUp) in.key = Key::Released;
    const bool button_change =
        change && (change->kind == InputEvent::Kind::MouseDown || change->kind == InputEvent::Kind::MouseUp);
    if (button_change) apply_button(tk, *change);
    if (in.buttons != 0 && !button_change) {
        result = true;
        in.key = -5 - in.buttons;
        in.mx = in.pointer_x;
        in.my = in.pointer_y;
        in.last_held_ms = tk.host.now_ms();
    }
    if (button_change) {
        result = true;
        in.key = button_code(*change);
        in.mx = change->x;
        in.my = change->y;
    }
    if (in.key == Key::LeftPress || in.key == Key::RightPress) {
        // The press's own time, so that clicks taken late from the queue are no double click.
        const std::int64_t now =
            button_change && change->time_ms >= 0 ? ticks_at(tk, change->time_ms) : ticks(tk);
        if (now - in.mt < double_click_ticks) in.key -= 4;
        in.mt = now;
    }
    if (change && change->kind == InputEvent::Kind::Character) {
        in.key = change->code;
        result = true;
    } else if (change && change->kind == InputEvent::Kind::ExtendedKey) {
        in.key = -change->code;
        result = true;
    }
    in.mouse_clicked_x = in.mx;
    in.mouse_clicked_y = in.my;
    return result;
}

bool pressed(Toolkit& tk) {
    InputState& in = tk.input;
    if (in.idlestart == 0) in.idlestart = ticks(tk);
    if (ticks(tk) - in.idlestart > idle_saver_ticks && in.sleepenable) {
        in.idlestart = 0;
        night(tk);
    }
    wait_for_input(tk);
    bool result = false;
    in.key = Key::None;
    in.double_click = false;
    if (mouse_action(tk)) {
        result = in.key != Key::LeftHeld && in.key != Key::RightHeld;
        in.idlestart = 0;
        const Viewport& vp = tk.screen.viewport();
        in.mousex = in.mx - vp.x1;
        in.mousey = in.my - vp.y1;
        in.double_click = in.key == Key::LeftDouble;
        if (in.key == Key::LeftDouble) in.key = Key::Enter;
        if (in.key == Key::RightPress) in.key = Key::Escape;
    }
    serve_close(tk);
    return serve_hotkey(tk, result);
}

void getescape(Toolkit& tk) {
    while (!(pressed(tk) && tk.input.key == Key::Escape)) {
    }
    tk.input.key = Key::RightRelease;
}

bool area(const Toolkit& tk, int x, int y, int w, int h) {
    return areaxy(tk.input.mouse_clicked_x, tk.input.mouse_clicked_y, x, y, w, h);
}

bool areaxy(int px, int py, int x, int y, int w, int h) {
    // Unsigned 16-bit compares: the end of the box wraps at 65536.
    const auto u = [](int v) { return static_cast<std::uint16_t>(v); };
    return u(x) <= u(px) && u(px) < u(x + w) && u(y) <= u(py) && u(py) < u(y + h);
}

void mouse_cursor(Toolkit& tk, bool show) {
    if (show) {
        if (tk.input.cursor_level < 0) ++tk.input.cursor_level;
    } else {
        --tk.input.cursor_level;
    }
    tk.host.show_pointer(tk.input.cursor_level == 0);
}

void mouse_position(Toolkit& tk, int& buttons, int& x, int& y) {
    // Pointer motion already waiting is taken now; button changes stay for the poll that hands them over.
    pull_events(tk);
    take_motion(tk);
    buttons = tk.input.buttons;
    x = tk.input.pointer_x;
    y = tk.input.pointer_y;
}

void set_mouse_position(Toolkit& tk, int x, int y) {
    tk.input.pointer_x = std::clamp(x, 0, Screen::max_x);
    tk.input.pointer_y = std::clamp(y, 0, Screen::max_y);
    tk.host.warp_pointer(tk.input.pointer_x, tk.input.pointer_y);
}

std::int64_t starttime(Toolkit& tk) {
    const std::int64_t start = ticks(tk);
    // Input that arrives meanwhile stays queued for the poll, so the wait sleeps on the clock alone.
    while (ticks(tk) == start) {
        pull_events(tk);
        tk.host.wait_until(tk.host.now_ms() + 5);
    }
    return -ticks(tk);
}

double showtime(Toolkit& tk, std::int64_t t) { return static_cast<double>(ticks(tk) + t) / ticks_per_second; }

void show_frame(Toolkit& tk, bool force) {
    const std::int64_t now = tk.host.now_ms();
    if (tk.screen.generation() == tk.shown_generation) return;
    if (!force && now - tk.last_present_ms < frame_ms && tk.last_present_ms != 0) return;
    tk.host.present(tk.screen);
    tk.shown_generation = tk.screen.generation();
    tk.last_present_ms = now;
}

void delay(Toolkit& tk, int ms) { delay_until_input(tk, ms, false); }

bool delay_until_input(Toolkit& tk, int ms, bool stop_on_input) {
    show_frame(tk, true);
    const std::int64_t end = tk.host.now_ms() + ms;
    for (;;) {
        // Input that arrives meanwhile stays queued for the poll.
        pull_events(tk);
        take_motion(tk);
        if (stop_on_input && !tk.input.pending.empty()) return true;
        if (tk.host.now_ms() >= end) return false;
        tk.host.wait_until(end);
    }
}

void beep(Toolkit& tk) {
    for (int hz : {1000, 600, 1500}) {
        tk.host.tone(hz);
        delay(tk, 70);
    }
    tk.host.tone(0);
}

}  // namespace quorla
