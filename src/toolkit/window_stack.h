// The window stack as data: slots of open windows with the screen area saved under each, and their
// order from the bottom to the top. Slot 0 is the whole screen.
#pragma once

#include <vector>

#include "platform/screen.h"

namespace quorla {

/// One window: where it lies on the screen and what it covers.
struct Window {
    int x = 0, y = 0;            // top left corner on the screen
    int dx = 0, dy = 0;          // width and height passed when it opened; 0 marks a free slot
    int save_w = 0, save_h = 0;  // the saved area: (x, y) to (x + save_w - 1, y + save_h - 1)
    Image saved;                 // the screen area under the window, as it was when it opened
    bool back = false;           // a background window: it stays open while the user works elsewhere
    bool clip = false;           // its viewport clips the drawing
};

inline Window screen_window() {
    Window w;
    w.dx = Screen::max_x;
    w.dy = Screen::max_y;
    w.save_w = Screen::width;
    w.save_h = Screen::height;
    return w;
}

/// Slots are handles that stay valid while their window is open; the order is kept apart from them,
/// so closing a window below the top leaves no hole and the stack never runs out of slots.
struct WindowStack {
    std::vector<Window> win{screen_window()};  // win[0]: the whole screen
    std::vector<int> order{0};                 // open slots from the bottom to the top
    int pwin = 0;                              // the current window
    int oldpwin = 0;                           // the window current before the last activewindow
    int nwin() const { return order.back(); }  // the topmost open window
};

}  // namespace quorla
