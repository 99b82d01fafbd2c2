// The one dialog loop, and the ready-made boxes built on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

namespace quorla {

/// Where a dialog lies and what its title bar says.
struct DialogFrame {
    int x = 0, y = 0, w = 0, h = 0;
    std::string title;
    bool on_screen = false;  // opened relative to the screen rather than the current window
};

/// The dialog loop: opens the window with its title bar, then calls pass (controls draw themselves on
/// the first pass) until it returns true, waiting between passes for an event or a held left button;
/// closes the window and makes the window current before it current again.
void run_dialog(Toolkit& tk, const DialogFrame& frame, const std::function<bool()>& pass);

/// Waits for the next event of a dialog pass: one that pressed reports, or a held left button.
void dialog_wait(Toolkit& tk);
/// Discards pending events: polls until the poll finds none.
void discard_events(Toolkit& tk);

/// The wait for an Ok button at (x, y) of the current window; Enter and Esc close it as well.
void getescape2(Toolkit& tk, int x, int y);
/// Message box with an Ok button.
void ok(Toolkit& tk, int x, int y, std::string_view msg);
/// The message box at (220, 210) of the whole screen, for a failed photo or print job; the window that
/// was current stays current.
void screen_message(Toolkit& tk, std::string_view msg);
/// Confirmation box: false means Ok, true Cancel. The Ok button and its hot letter always mean Ok;
/// Enter takes the button with the focus (Left and Right move it); Esc always means Cancel.
[[nodiscard]] bool cancel(Toolkit& tk, int x, int y, std::string_view msg);

}  // namespace quorla
