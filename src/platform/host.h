// The one door to the desktop: show a frame, take input, wait, read the clock, move or hide the
// pointer, sound a tone. Two implementations: SDL for users, a scripted one for tests.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/screen.h"

namespace quorla {

/// One input event, in the order the user made it, with its own pointer position.
struct InputEvent {
    enum class Kind : std::uint8_t {
        Motion,       // the pointer moved
        MouseDown,    // a button was pressed
        MouseUp,      // a button was released
        Character,    // a typed character: code is its code page 437 code (1..254)
        ExtendedKey,  // a key without a character: code is its PC scan code (F1 = 59, Left = 75)
        KeyUp,        // a key was released
        Close,        // the window's close button
    };
    Kind kind = Kind::Motion;
    int x = 0, y = 0;  // pointer position in screen pixels, within the screen
    int button = 0;    // MouseDown and MouseUp: 1 left, 2 right
    int code = 0;
    std::int64_t time_ms = -1;  // when it happened, on the host's clock; -1 when not known
};

/// Local calendar date and time of day.
struct CivilTime {
    int year = 1970, month = 1, day = 1, weekday = 4;  // weekday 0 = Sunday
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Host {
  public:
    virtual ~Host() = default;
    /// Shows the screen as it is now.
    virtual void present(const Screen& screen) = 0;
    /// The next input event, or nothing when none is waiting. Never blocks.
    virtual std::optional<InputEvent> next_event() = 0;
    /// Sleeps until an event is waiting or the clock reaches deadline_ms (no deadline when negative).
    virtual void wait_until(std::int64_t deadline_ms) = 0;
    /// Milliseconds on a clock that never runs back or restarts.
    virtual std::int64_t now_ms() = 0;
    /// The local date and time.
    virtual CivilTime local_time() = 0;
    /// Moves the pointer (screen pixels).
    virtual void warp_pointer(int x, int y) = 0;
    virtual void show_pointer(bool visible) = 0;
    /// Starts a speaker tone of hz, or silences it with 0.
    virtual void tone(int hz) = 0;
};

}  // namespace quorla
