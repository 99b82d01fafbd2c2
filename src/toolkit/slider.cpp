#include <algorithm>

#include "toolkit/controls.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// The bar's geometry along its axis: `along` runs down a vertical bar and right along a horizontal one.
struct Bar {
    int x, y, len, thick;
    bool vertical;
    Point at(int along, int across) const {
        return vertical ? Point{x + across, y + along} : Point{x + along, y + across};
    }
    /// A box given along and across the axis, as (x, y, w, h) of the window.
    void box(int along, int across, int l, int t, int out[4]) const {
        const Point p = at(along, across);
        out[0] = p.x;
        out[1] = p.y;
        out[2] = vertical ? t : l;
        out[3] = vertical ? l : t;
    }
    bool hit(const Toolkit& tk, int along, int l) const {
        int b[4];
        box(along, 0, l, thick, b);
        return areaw(tk, b[0], b[1], b[2], b[3]);
    }
    /// Distance of the last event point from the bar's start, along the axis.
    int distance(const Toolkit& tk, int along) const {
        const Window& w = current_window(tk);
        return vertical ? tk.input.mouse_clicked_y - (w.y + y + along)
                        : tk.input.mouse_clicked_x - (w.x + x + along);
    }
};

void move_by_input(Toolkit& tk, const Bar& b, int& pos, int visible, int total) {
    const int k = tk.input.key;
    if (k != Key::LeftPress && k != Key::LeftHeld) return;
    const int track = b.len - 2 * b.thick;
    if (b.hit(tk, 0, b.thick)) {
        if (pos > 0) --pos;
    } else if (b.hit(tk, b.len - b.thick, b.thick)) {
        if (pos + visible < total) ++pos;
    } else if (track > 0 && b.hit(tk, b.thick, track)) {
        pos = static_cast<int>(static_cast<long long>(total - visible) * b.distance(tk, b.thick) / track);
    }
}

void draw_arrows(Toolkit& tk, const Bar& b) {
    const int k = tk.input.key;
    const char first_ch = b.vertical ? 30 : 17, second_ch = b.vertical ? 31 : 16;
    const bool raised = tk.dialog.first || k == Key::LeftRelease;
    for (int i = 0; i < 2; ++i) {
        const int along = i == 0 ? 0 : b.len - b.thick;
        const Point p = b.at(along, 0);
        const char ch = i == 0 ? first_ch : second_ch;
        if (raised)
            button(tk, p.x, p.y, b.thick, b.thick, ch, false);
        else if (k == Key::LeftPress && b.hit(tk, along, b.thick))
            button(tk, p.x, p.y, b.thick, b.thick, ch, true);
    }
}

void draw_thumb(Toolkit& tk, const Bar& b, int pos, int visible, int total) {
    const int w = b.thick;
    const double f = static_cast<double>(visible) / total;
    const double p = static_cast<double>(pos) / (total - visible);
    const int track_len = b.len - 3 * w - 1;
    const int t = static_cast<int>(p * (1 - f) * track_len);
    const int s = static_cast<int>(f * (b.len - 3 * w));
    int r[4];
    b.box(w, 1, t, w - 3, r);
    boxcol(tk, r[0], r[1], r[2], r[3], tk.colours.cwindow);
    b.box(2 * w + t + s, 1, track_len - t - s, w - 3, r);
    boxcol(tk, r[0], r[1], r[2], r[3], tk.colours.cwindow);
    const Point at = b.at(w + t, 0);
    if (b.vertical)
        button(tk, at.x, at.y, w, w + s + 1, ' ', false);
    else
        button(tk, at.x, at.y, w + s + 1, w, ' ', false);
}

}  // namespace

bool slider(Toolkit& tk, int x, int y, int w, int h, int& pos, int visible, int total, int id) {
    if (visible >= total) return false;
    const bool vertical = w < h;
    const Bar b{x, y, vertical ? h : w, vertical ? w : h, vertical};
    const bool forced = pos < 0;  // a negative position asks for a redraw
    move_by_input(tk, b, pos, visible, total);
    pos = std::clamp(pos, 0, total - visible);
    draw_arrows(tk, b);
    int& remembered = tk.dialog.slider_pos[static_cast<std::size_t>(std::clamp(id, 0, 10))];
    if (!forced && pos == remembered && !tk.dialog.first) return false;
    remembered = pos;
    if (tk.dialog.first) framecol(tk, x, y, w - 1, h - 1, tk.colours.cframe);
    draw_thumb(tk, b, pos, visible, total);
    return !tk.dialog.first;
}

}  // namespace quorla
