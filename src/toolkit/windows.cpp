/*
 * Opens, switches and closes windows drawn straight onto the screen, and draws their frames and
 * boxes. Opening goes through open_slot, which saves the covered pixels and adds the slot to the
 * stacking order; the caller then draws in the coordinates of the window below and makes the new
 * one current. Closing puts the pixels back, frees the slot and makes the topmost window current.
 * The current window and the screen's viewport change together here, because drawing is relative
 * to the viewport's corner.
 */
#include "toolkit/windows.h"

#include <algorithm>

#include "toolkit/poll.h"
#include "toolkit/textout.h"

namespace quorla {
namespace {

void set_window_viewport(Toolkit& tk, const Window& w, bool clip) {
    tk.screen.set_viewport(w.x, w.y, w.x + w.dx, w.y + w.dy, clip);
}

/// A free slot for a new window: the lowest one no open window holds.
int free_slot(WindowStack& ws) {
    // Slot 0 is skipped, as it stands for the screen. Adding a slot can move the whole vector, so
    // references to windows taken before the call must not be used after it.
    for (std::size_t i = 1; i < ws.win.size(); ++i) {
        if (ws.win[i].dx == 0 &&
            std::find(ws.order.begin(), ws.order.end(), static_cast<int>(i)) == ws.order.end())
            return static_cast<int>(i);
    }
    ws.win.emplace_back();
    return static_cast<int>(ws.win.size()) - 1;
}

// Tests the saved area, not dx and dy, so a window's shadow counts as part of it.
bool covers(const Window& w, int ax, int ay) {
    return ax >= w.x && ay >= w.y && ax < w.x + w.save_w && ay < w.y + w.save_h;
}

/// Opens a slot over the area (x, y)-(x+w, y+h) of the current window and saves what lies there.
/// Returns the slot; the caller draws the window and then makes it current.
int open_slot(Toolkit& tk, int x, int y, int w, int h) {
    WindowStack& ws = tk.windows;
    if (ws.win[ws.pwin].back) ws.pwin = 0;  // a window over a background window lies on the screen
    const int n = free_slot(ws);            // may grow the slots: the base is looked up after
    const Window& base = ws.win[static_cast<std::size_t>(ws.pwin)];
    Window& nw = ws.win[n];
    nw.x = base.x + x;
    nw.y = base.y + y;
    // At least 1, because a width of 0 marks a free slot.
    nw.dx = std::max(w, 1);
    nw.dy = std::max(h, 1);
    // One more than w, as the area includes both edges: w = 200 covers columns x to x + 200.
    nw.save_w = std::max(w, 0) + 1;
    nw.save_h = std::max(h, 0) + 1;
    nw.back = false;
    // The slot's position is in screen coordinates, so the viewport must be the whole screen while
    // the picture is taken.
    tk.screen.set_viewport(0, 0, Screen::max_x, Screen::max_y, false);
    nw.saved = tk.screen.get_image(nw.x, nw.y, nw.x + nw.save_w - 1, nw.y + nw.save_h - 1);
    ws.order.push_back(n);
    // Back to the window below, since the caller passes x and y relative to it when drawing.
    tk.screen.set_viewport(base.x, base.y, base.x + base.dx, base.y + base.dy, false);
    return n;
}

/// Puts back what window n covered where no open window above it lies; where one does, that window's
/// saved picture takes it, so a window closed out of order leaves nothing stale on the screen.
void put_back(Toolkit& tk, std::size_t pos) {
    WindowStack& ws = tk.windows;
    const Window& w = ws.win[ws.order[pos]];
    tk.screen.set_viewport(0, 0, Screen::max_x, Screen::max_y, false);
    for (int j = 0; j < w.saved.height; ++j) {
        for (int i = 0; i < w.saved.width; ++i) {
            const int ax = w.x + i, ay = w.y + j;
            const std::uint8_t c =
                w.saved.pixels[static_cast<std::size_t>(j) * static_cast<std::size_t>(w.saved.width) +
                               static_cast<std::size_t>(i)];
            Window* above = nullptr;
            // The search runs upwards and stops at the lowest window covering the pixel. With A, B
            // and C stacked, closing A hands its pixel to B; what C saved still shows B and stays
            // right.
            for (std::size_t k = pos + 1; k < ws.order.size() && !above; ++k) {
                Window& o = ws.win[ws.order[k]];
                if (covers(o, ax, ay)) above = &o;
            }
            if (above) {
                above->saved
                    .pixels[static_cast<std::size_t>((ay - above->y) * above->saved.width + ax - above->x)] =
                    c;
            } else if (ax >= 0 && ay >= 0 && ax < Screen::width && ay < Screen::height) {
                tk.screen.put_pixel(ax, ay, c);
            }
        }
    }
}

void drop_slot(WindowStack& ws, int n) {
    const auto it = std::find(ws.order.begin(), ws.order.end(), n);
    if (it != ws.order.end()) ws.order.erase(it);
    // The reset sets dx to 0, which lets free_slot hand the slot out again, and drops the saved
    // picture. Callers keep slot 0 out, so the order never becomes empty.
    ws.win[n] = Window{};
}

}  // namespace

// Two rectangles one pixel apart give a raised line; framedn swaps the colours for a sunken one.
// The second reaches x + w and y + h.
void frameup(Toolkit& tk, int x, int y, int w, int h) {
    tk.screen.set_color(tk.colours.cedge1);
    tk.screen.rectangle(x, y, x + w - 1, y + h - 1);
    tk.screen.set_color(tk.colours.cedge2);
    tk.screen.rectangle(x + 1, y + 1, x + w, y + h);
}

void framedn(Toolkit& tk, int x, int y, int w, int h) {
    tk.screen.set_color(tk.colours.cedge2);
    tk.screen.rectangle(x, y, x + w - 1, y + h - 1);
    tk.screen.set_color(tk.colours.cedge1);
    tk.screen.rectangle(x + 1, y + 1, x + w, y + h);
}

void framecol(Toolkit& tk, int x, int y, int w, int h, std::uint8_t colour) {
    tk.screen.set_color(colour);
    tk.screen.rectangle(x, y, x + w, y + h);
}

void framestr(Toolkit& tk, int x, int y, int w, int h, std::string_view caption) {
    if (!tk.dialog.first) return;
    framedn(tk, x - 10, y - 10, w, h);
    // Drawn after the frame: the caption's bar in the window colour interrupts the frame's top
    // line, which lies at y - 10.
    outstr(tk, x, y - 13, caption, tk.colours.cedge2, tk.colours.cwindow);
}

namespace {
void box_edges(Toolkit& tk, int x, int y, int w, int h, std::uint8_t light, std::uint8_t dark) {
    Screen& s = tk.screen;
    s.set_color(light);
    s.line(x, y, x, y + h);
    s.line(x, y, x + w, y);
    // The dark lines come second and so own the top right and bottom left corners.
    s.set_color(dark);
    s.line(x + w, y, x + w, y + h);
    s.line(x, y + h, x + w, y + h);
}
}  // namespace

void boxup(Toolkit& tk, int x, int y, int w, int h) {
    box_edges(tk, x, y, w, h, tk.colours.cedge1, tk.colours.cedge2);
}

void boxdn(Toolkit& tk, int x, int y, int w, int h) {
    box_edges(tk, x, y, w, h, tk.colours.cedge2, tk.colours.cedge1);
}

void boxcol(Toolkit& tk, int x, int y, int w, int h, std::uint8_t colour) {
    if (w == 0 || h == 0) return;
    tk.screen.set_fill_style(FillPattern::Solid, colour);
    tk.screen.bar(x, y, x + w, y + h);
}

void winframe(Toolkit& tk, std::string_view title, std::uint8_t colour) {
    const int dx = current_window(tk).dx;
    boxcol(tk, 6, 6, dx - 20, 13, colour);
    // Centres the title in the bar: with dx = 200 and four characters it starts at 6 + (200 - 32 -
    // 20) / 2 = 80, and both bar and title have their middle at 96.
    outstr(tk, 6 + (dx - 8 * static_cast<int>(title.size()) - 20) / 2, 9, title, 15, no_bar);
    tk.screen.set_color(tk.colours.cedge2);
    tk.screen.line(6, 20, dx - 14, 20);
    tk.screen.set_color(tk.colours.cedge1);
    tk.screen.line(6, 21, dx - 14, 21);
}

void savewindow(Toolkit& tk, int x, int y, int w, int h, bool framed) {
    const int n = open_slot(tk, x, y, w, h);
    const ColourScheme& c = tk.colours;
    // The panel leaves the last 8 pixels at the right and bottom for the shadow, which open_slot
    // has saved along with the rest.
    boxcol(tk, x, y, w - 8, h - 8, c.cwindow);
    boxup(tk, x, y, w - 8, h - 8);
    if (framed) framedn(tk, x + 4, y + 4, w - 16, h - 16);
    if (c.shadowc) {
        boxcol(tk, x + 8, y + h - 7, w - 8, 7, c.cshadow);
        boxcol(tk, x + w - 7, y + 8, 7, h - 8, c.cshadow);
    }
    Window& nw = tk.windows.win[n];
    nw.clip = false;
    tk.screen.set_viewport(nw.x, nw.y, nw.x + w - 8, nw.y + h - 8, false);
    tk.windows.pwin = n;
    // Makes the controls draw themselves on the dialog's next pass; framestr draws nothing without
    // it.
    tk.dialog.first = true;
}

void savewindow2(Toolkit& tk, int x, int y, int w, int h, std::uint8_t colour) {
    const int n = open_slot(tk, x, y, w, h);
    tk.screen.set_fill_style(FillPattern::Solid, colour);
    tk.screen.bar(x, y, x + w, y + h);
    framecol(tk, x, y, w, h, tk.colours.cframe);
    Window& nw = tk.windows.win[n];
    // Remembered in the slot so that restorewindow can turn clipping on again when this window is
    // back on top.
    nw.clip = true;
    set_window_viewport(tk, nw, true);
    tk.windows.pwin = n;
    tk.dialog.first = true;
}

// Changes neither the stacking order nor the picture, so a window lower in the stack can be
// current. The slot n must exist; return_to checks that and also that it is open.
void activewindow(Toolkit& tk, int n) {
    WindowStack& ws = tk.windows;
    ws.oldpwin = ws.pwin;
    ws.pwin = n;
    set_window_viewport(tk, ws.win[static_cast<std::size_t>(n)], false);
}

void return_to(Toolkit& tk, int n) {
    const WindowStack& ws = tk.windows;
    if (n >= 0 && n < static_cast<int>(ws.win.size()) && ws.win[static_cast<std::size_t>(n)].dx != 0)
        activewindow(tk, n);
}

void restorewindow(Toolkit& tk) {
    WindowStack& ws = tk.windows;
    const int n = ws.pwin;
    const auto it = std::find(ws.order.begin(), ws.order.end(), n);
    if (n != 0 && it != ws.order.end()) {
        // Must run before drop_slot, which discards the saved picture and the place in the order.
        put_back(tk, static_cast<std::size_t>(it - ws.order.begin()));
        drop_slot(ws, n);
    }
    ws.pwin = ws.nwin();
    const Window& top = ws.win[ws.pwin];
    // Over a background window the whole screen is the drawing area, which matches open_slot
    // placing the next window relative to the screen.
    if (top.back)
        tk.screen.set_viewport(0, 0, Screen::max_x, Screen::max_y, true);
    else
        set_window_viewport(tk, top, top.clip);
}

void forgetwindow(Toolkit& tk, int n) {
    // The pixels are not put back, and the current window and viewport stay as they are.
    if (n != 0) drop_slot(tk.windows, n);
}

bool areaw(const Toolkit& tk, int x, int y, int w, int h) {
    const Window& cw = current_window(tk);
    return area(tk, x + cw.x, y + cw.y, w, h);
}

void msbox(Toolkit& tk, int x, int y, int wchars, int h, std::string_view s) {
    // Four pixels wider than the text cells, which start 3 pixels in: 10 characters make w = 84.
    boxcol(tk, x, y, 8 * wchars + 4, h + 2, tk.colours.cedge1);
    framecol(tk, x, y, 8 * wchars + 4, h + 2, tk.colours.cframe);
    // The box shows what fits in it.
    outstr(tk, x + 3, y + h - 7 - (h - 10) / 2, s.substr(0, static_cast<std::size_t>(std::max(wchars, 0))),
           tk.colours.cframe, no_bar);
}

void watchstr(Toolkit& tk, std::string_view s) {
    const int remembered = tk.windows.pwin;
    // Makes the position 100, 100 count from the screen's corner, whichever window is current.
    activewindow(tk, 0);
    savewindow(tk, 100, 100, 200, 100, true);
    outstr(tk, 10, 10, s, tk.colours.csinfo, no_bar);
    outstr(tk, 10, 30, "press ESC to continue", tk.colours.cscomand, no_bar);
    getescape(tk);
    restorewindow(tk);
    // Needed because restorewindow selects the topmost window, which may not be the one that was
    // current before.
    activewindow(tk, remembered);
}

DrawStateGuard::DrawStateGuard(Screen& s)
    : screen_(s), viewport_(s.viewport()), text_(s.text_settings()), mode_(s.write_mode()) {}

// Puts back the viewport, text style and write mode read by the constructor, on any way out of the
// scope. The drawing colour and fill style are not restored.
DrawStateGuard::~DrawStateGuard() {
    screen_.set_viewport(viewport_.x1, viewport_.y1, viewport_.x2, viewport_.y2, viewport_.clip);
    screen_.set_text_style(text_.font, text_.direction, text_.size);
    screen_.set_write_mode(mode_);
}

}  // namespace quorla
