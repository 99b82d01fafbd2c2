// The event poll: mouse, keyboard and the tick counter turned into one code in `key`, the dialog poll
// with its global hot keys and idle screen saver, hit tests, the stopwatch and the speaker signal.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.h"

namespace quorla {

/// The tick counter: rises 18.2 times a second and never restarts.
std::int64_t ticks(Toolkit& tk);
/// The tick count at a time of the host's clock.
std::int64_t ticks_at(const Toolkit& tk, std::int64_t host_ms);
/// A second press less than this many ticks after a press is a double click.
inline constexpr std::int64_t double_click_ticks = 7;
/// Ticks converted to seconds divide by this.
inline constexpr double ticks_per_second = 18.23;

/// One raw poll of all input; hands over at most one button or key change. True when a button is held,
/// a button was pressed or released, or a key was typed.
bool mouse_action(Toolkit& tk);

/// The dialog poll: waits for input (showing the frame), serves the global hot keys and the screen
/// saver. True when mouse_action found an event other than a held left or right button alone.
bool pressed(Toolkit& tk);

/// Serves the global hot key in `key`, when it is one and none is being served: Ctrl-P and Alt-P
/// (hardcopy), Alt-C (photo), Ctrl-S (screen saver), Ctrl-Q (quit). True when it was one.
bool serve_hot_key(Toolkit& tk);

/// Polls until Esc (or a right press), then sets key to -3.
void getescape(Toolkit& tk);

/// Hit tests of the last click position: screen, window-relative (origin given), explicit point.
bool area(const Toolkit& tk, int x, int y, int w, int h);
bool areaxy(int px, int py, int x, int y, int w, int h);

/// Shows or hides the pointer; the calls keep a visibility counter, visible at 0.
void mouse_cursor(Toolkit& tk, bool show);
/// Button mask and pointer position, in the order of the events handed over so far.
void mouse_position(Toolkit& tk, int& buttons, int& x, int& y);
void set_mouse_position(Toolkit& tk, int x, int y);

/// Stopwatch: starttime waits for the next tick edge and returns minus the tick count; showtime gives
/// the seconds since.
std::int64_t starttime(Toolkit& tk);
double showtime(Toolkit& tk, std::int64_t t);

/// Waits ms milliseconds, keeping the window alive; input that arrives stays queued.
void delay(Toolkit& tk, int ms);
/// The same, ending early when stop_on_input is set and input (other than pointer motion) is waiting;
/// true when it ended so.
bool delay_until_input(Toolkit& tk, int ms, bool stop_on_input);

/// Shows the frame when it changed (at most about once a frame while working).
void show_frame(Toolkit& tk, bool force = false);

/// The screen saver; returns on the first input event, which it consumes.
void night(Toolkit& tk);

/// Speaker signal: 1000 Hz, 600 Hz, 1500 Hz for 70 ms each.
void beep(Toolkit& tk);

/// Starts the clock of the poll (called once at start).
void start_clock(Toolkit& tk);

}  // namespace quorla
