/*
 * Runs modal dialogs: a window is opened, its controls are called once per pass, and the loop
 * sleeps in dialog_wait until there is something new to handle. run_dialog does this for a
 * caller's pass function, while ok and cancel are small boxes with loops of their own. The passes
 * share tk.input.key, tk.dialog.act and tk.dialog.first, and each savewindow is paired with a
 * restorewindow.
 */
#include "toolkit/dialog.h"

#include "toolkit/controls.h"
#include "toolkit/poll.h"
#include "toolkit/windows.h"

namespace quorla {

void dialog_wait(Toolkit& tk) {
    // A held left button ends the wait even when pressed reports nothing, so controls get further
    // passes while it is down.
    while (!pressed(tk) && tk.input.key != Key::LeftHeld) {
    }
}

void discard_events(Toolkit& tk) {
    while (pressed(tk)) {
    }
}

void run_dialog(Toolkit& tk, const DialogFrame& frame, const std::function<bool()>& pass) {
    // Taken before window 0 may become current, so that return_to goes back to the caller's
    // window.
    const int before = tk.windows.pwin;
    DrawStateGuard guard(tk.screen);
    if (frame.on_screen) activewindow(tk, 0);
    savewindow(tk, frame.x, frame.y, frame.w, frame.h, true);
    tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 1);
    if (!frame.title.empty()) winframe(tk, frame.title, 3);
    mouse_cursor(tk, true);
    tk.input.key = Key::None;  // the first pass only draws: a code left from before means nothing here
    // act is not cleared here: a pass that closes on it needs the caller to zero it first, as
    // preferences does.
    while (!pass()) {
        tk.dialog.first = false;
        dialog_wait(tk);
    }
    mouse_cursor(tk, false);
    restorewindow(tk);
    return_to(tk, before);
}

void getescape2(Toolkit& tk, int x, int y) {
    discard_events(tk);
    mouse_cursor(tk, true);
    for (;;) {
        buttonact(tk, x, y, 80, 20, "Ok");
        if (tk.input.key == Key::Escape || tk.input.key == Key::Enter) {
            // The key is used up here, or a dialog that opened this box could take the same Enter
            // or Esc as its own. act is Act::Ok on return.
            tk.input.key = Key::None;
            tk.dialog.act = Act::Ok;
        }
        if (tk.dialog.act == Act::Ok) break;
        tk.dialog.first = false;
        dialog_wait(tk);
    }
    mouse_cursor(tk, false);
}

void ok(Toolkit& tk, int x, int y, std::string_view msg) {
    DrawStateGuard guard(tk.screen);
    savewindow(tk, x, y, 210, 70, true);
    tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 1);
    winframe(tk, msg, 3);
    getescape2(tk, 60, 30);
    restorewindow(tk);
}

void screen_message(Toolkit& tk, std::string_view msg) {
    const int prev = tk.windows.pwin;
    activewindow(tk, 0);
    ok(tk, 220, 210, msg);
    return_to(tk, prev);
}

bool cancel(Toolkit& tk, int x, int y, std::string_view msg) {
    DrawStateGuard guard(tk.screen);
    bool focus_cancel = false;
    savewindow(tk, x, y, 210, 70, true);
    tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 1);
    winframe(tk, msg, 3);
    discard_events(tk);
    mouse_cursor(tk, true);
    // Without this, a code left by the dialog underneath could answer the question at once.
    tk.dialog.act = 0;
    bool result = true;
    for (;;) {
        buttonact(tk, 15, 30, 80, 20, "Ok");
        buttonact(tk, 105, 30, 80, 20, "Cancel");
        const int k = tk.input.key;
        if (tk.dialog.act == Act::Ok || tk.dialog.act == Act::Cancel) {
            result = tk.dialog.act == Act::Cancel;  // a button means itself, whatever has the focus
            break;
        }
        if (k == Key::Enter || k == Key::Escape) {
            result = k == Key::Escape || focus_cancel;
            break;
        }
        if (k == Key::Left) focus_cancel = false;
        if (k == Key::Right) focus_cancel = true;
        // Both frames are painted each time, the one without focus in the window colour, which
        // erases it after Left or Right.
        framecol(tk, 14, 29, 81, 21, focus_cancel ? tk.colours.cwindow : tk.colours.cframe);
        framecol(tk, 104, 29, 81, 21, focus_cancel ? tk.colours.cframe : tk.colours.cwindow);
        tk.dialog.first = false;
        dialog_wait(tk);
    }
    mouse_cursor(tk, false);
    restorewindow(tk);
    return result;
}

}  // namespace quorla
