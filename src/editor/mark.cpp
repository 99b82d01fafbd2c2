#include "editor/mark.h"

#include <cmath>

#include "base/numtext.h"
#include "editor/paint.h"
#include "net/arcgeometry.h"
#include "net/edits.h"
#include "toolkit/poll.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// The mark's drawing state: XOR on the net area, copy mode and the whole screen when it goes.
class XorOnNet {
  public:
    XorOnNet(Screen& s, const View& v) : s_(s) {
        s.set_write_mode(WriteMode::Xor);
        s.set_viewport(v.xpix1, v.ypix1, v.xpix2, v.ypix2, true);
    }
    ~XorOnNet() {
        s_.set_write_mode(WriteMode::Copy);
        s_.set_line_style(LineStyle::Solid, 0xFFFF, 1);
        s_.set_full_viewport();
    }
    XorOnNet(const XorOnNet&) = delete;
    XorOnNet& operator=(const XorOnNet&) = delete;

  private:
    Screen& s_;
};

struct MarkPoint {
    double u, v;
};

/// Handles 1..8 clockwise from the first corner.
MarkPoint handle(const EditorState& e, int n) {
    const double l = e.markx, r = e.markx + e.markdx, t = e.marky, b = e.marky + e.markdy;
    const double mx = e.markx + e.markdx / 2, my = e.marky + e.markdy / 2;
    const MarkPoint points[] = {{l, t}, {mx, t}, {r, t}, {r, my}, {r, b}, {mx, b}, {l, b}, {l, my}};
    return points[n - 1];
}

int vx(const View& v, double m) { return int(std::trunc((m - v.dfx - 1) * v.fxpix)); }
int vy(const View& v, double m) { return int(std::trunc((m - v.dfy - 1) * v.fypix)); }

/// True when screen pixel (x, y) lies under an open window.
bool under_window(const Toolkit& tk, int x, int y) {
    for (int n : tk.windows.order) {
        const Window& w = tk.windows.win[std::size_t(n)];
        if (n != 0 && x >= w.x && x <= w.x + w.dx && y >= w.y && y <= w.y + w.dy) return true;
    }
    return false;
}

/// A 5 x 5 handle whose top-left corner is (x, y) of the net area's viewport. What an open window
/// covers is left alone: the window keeps the picture from when it opened and puts it back when it
/// closes, so a handle toggled under it would come back wrong or be drawn over the window.
void markhandle(Toolkit& tk, const View& v, int x, int y) {
    Screen& s = tk.screen;
    for (int j = y; j < y + 5; ++j)
        for (int i = x; i < x + 5; ++i)
            if (!under_window(tk, v.xpix1 + i, v.ypix1 + j)) s.line(i, j, i, j);
}

double slope(double dx, double dy) { return std::fabs(dy) < 0.1 ? 1000000 : dx / dy; }

/// The rubber figure: the mark's rectangle moved by the offsets, or in Arc mode a line.
struct Rubber {
    int left = 0, top = 0, width = 0, height = 0;
};

void draw_rubber(EditorContext& c, const Rubber& r) {
    const EditorState& e = c.ed;
    const View& v = c.view;
    const int x0 = vx(v, e.markx), y0 = vy(v, e.marky);
    const int w0 = int(e.markdx * v.fxpix), h0 = int(e.markdy * v.fypix);
    c.tk.screen.set_color(c.tk.colours.cwindow);
    if (e.settyp != ToolMode::Arc) {
        framecol(c.tk, x0 + r.left, y0 + r.top, w0 + r.width, h0 + r.height, c.tk.colours.cwindow);
    } else {
        const int x1 = vx(v, e.markx + e.markdx), y1 = vy(v, e.marky + e.markdy);
        c.tk.screen.line(x0 + r.left, y0 + r.top, x1 + r.left + r.width, y1 + r.top + r.height);
    }
}

/// The grab zone of a press at screen pixel (sx, sy).
int grab_zone(const EditorContext& c, int sx, int sy) {
    const EditorState& e = c.ed;
    const View& v = c.view;
    if (!e.markflag) return 0;
    int zone = 0;
    if (areaxy(sx, sy, v.xpix1 + vx(v, e.markx), v.ypix1 + vy(v, e.marky), int(e.markdx * v.fxpix),
               int(e.markdy * v.fypix)))
        zone = 9;
    for (int n : {1, 3, 7, 5, 2, 8, 6, 4}) {
        const MarkPoint h = handle(e, n);
        if (areaxy(sx, sy, v.xpix1 + vx(v, h.u) - 2, v.ypix1 + vy(v, h.v) - 2, 4, 4)) zone = n;
    }
    return zone;
}

Rubber offsets(int zone, int ddx, int ddy, int band_left, int band_top) {
    switch (zone) {
        case 0:
            return {band_left, band_top, ddx, ddy};
        case 1:
            return {ddx, ddy, -ddx, -ddy};
        case 2:
            return {0, ddy, 0, -ddy};
        case 3:
            return {0, ddy, ddx, -ddy};
        case 4:
            return {0, 0, ddx, 0};
        case 5:
            return {0, 0, ddx, ddy};
        case 6:
            return {0, 0, 0, ddy};
        case 7:
            return {ddx, 0, -ddx, ddy};
        case 8:
            return {ddx, 0, -ddx, 0};
        default:
            return {ddx, ddy, 0, 0};
    }
}

/// Follows the pointer while a button is held; returns the last offsets and the release pixel.
/// A click made with Enter holds no button: it ends where it began, and the keys typed after it
/// stay in the queue for the editor.
Rubber follow_pointer(EditorContext& c, int sx, int sy, int& ex, int& ey, bool held) {
    const View& v = c.view;
    const int band_left = (sx - v.xpix1) - vx(v, c.ed.markx), band_top = (sy - v.ypix1) - vy(v, c.ed.marky);
    Rubber r;
    ex = sx, ey = sy;
    for (;;) {
        draw_rubber(c, r);
        int buttons = 0, x = 0, y = 0;
        for (;;) {
            // The poll hands over the next button change, so that the release is seen.
            c.tk.input.key = Key::None;
            const bool change = held && mouse_action(c.tk) && c.tk.input.key != Key::LeftHeld;
            if (held)
                mouse_position(c.tk, buttons, x, y);
            else
                x = sx, y = sy;
            // A release counts where it happened, however far the pointer went on.
            if (c.tk.input.key == Key::LeftRelease || c.tk.input.key == Key::RightRelease)
                x = c.tk.input.mx, y = c.tk.input.my, buttons = 0;
            // Within the cells shown, as a click there counts: the net area's last pixel column
            // and the strip below its last whole row lie in cells that are never drawn.
            x = std::clamp(x, v.xpix1, v.xpix1 + v.shown_width() - 1);
            y = std::clamp(y, v.ypix1, v.ypix1 + v.shown_height() - 1);
            if (buttons == 0 || x != ex || y != ey) break;
            if (!change) {
                show_frame(c.tk);
                c.tk.host.wait_until(c.tk.host.now_ms() + 10);
            }
        }
        draw_rubber(c, r);
        ex = x, ey = y;
        r = offsets(c.ed.dragact, x - sx, y - sy, band_left, band_top);
        if (buttons == 0) return r;
    }
}

void new_mark(EditorContext& c, const Rubber& r, int sx, int sy) {
    EditorState& e = c.ed;
    const View& v = c.view;
    if (e.dragact == 9) {
        e.markx += round_even(r.left / v.fxpix);
        e.marky += round_even(r.top / v.fypix);
    } else if (e.dragflag) {
        const double right = round_even(e.markx + e.markdx + (r.left + r.width) / v.fxpix);
        const double bottom = round_even(e.marky + e.markdy + (r.top + r.height) / v.fypix);
        e.markx = round_even(e.markx + r.left / v.fxpix);
        e.marky = round_even(e.marky + r.top / v.fypix);
        e.markdx = right - e.markx;
        e.markdy = bottom - e.marky;
    } else {
        e.markx = std::trunc((sx - v.xpix1) / v.fxpix) + v.dfx + 1;
        e.marky = std::trunc((sy - v.ypix1) / v.fypix) + v.dfy + 1;
        e.markdx = e.markdy = 1;
    }
    e.markflag = true;
}

/// The element coordinates of a screen pixel.
CellPoint element_point(const View& v, int px, int py) {
    return {v.dfx + (px - v.xpix1) / v.fxpix + 0.5, v.dfy + (py - v.ypix1) / v.fypix + 0.5};
}

void hit_elements(EditorContext& c, CellPoint press, CellPoint release) {
    EditorState& e = c.ed;
    const Net& net = c.net;
    const auto test = [&](Selection kind, Index n, double x, double y, double d) {
        if (std::fabs(press.x - x) < d && std::fabs(press.y - y) < d) e.oldmovetyp = kind, e.oldmovepos = n;
        if (std::fabs(release.x - x) < d && std::fabs(release.y - y) < d) e.movetyp = kind, e.movepos = n;
    };
    const auto done = [&] { return e.movetyp != Selection::Nothing && e.oldmovetyp != Selection::Nothing; };
    for (Index t = 1; t <= net.ntxt() && !done(); ++t)
        if (net.txt[t].x != 0) test(Selection::Text, t, net.txt[t].x, net.txt[t].y, 0.5);
    for (Index p = 1; p <= net.npla() && !done(); ++p)
        if (net.pla[p].x != 0) test(Selection::Place, p, net.pla[p].x, net.pla[p].y, 0.25);
    for (Index t = 1; t <= net.ntra() && !done(); ++t)
        if (net.tra[t].x != 0) test(Selection::Transition, t, net.tra[t].x, net.tra[t].y, 0.25);
}

void hit_arcs(EditorContext& c, CellPoint p) {
    EditorState& e = c.ed;
    const Net& net = c.net;
    if (net.nkan() == 0 || e.movetyp != Selection::Nothing || e.oldmovetyp != Selection::Nothing) return;
    e.movepos = 0;
    Index j = 1;
    for (; j <= net.nkan(); ++j) {
        const kan& arc = net.kan[j];
        const pla& pl = net.pla[arc.platzzeiger];
        const tra& tr = net.tra[arc.transzeiger];
        if (pl.x == 0 || tr.x == 0) continue;
        const double cx = pl.x, cy = pl.y, dx = tr.x, dy = tr.y;
        const bool hit = std::fabs(slope(cx - dx, cy - dy) - slope(cx - p.x, cy - p.y)) < 0.2 &&
                         std::fabs(std::fabs(cx - dx) - std::fabs(cx - p.x) - std::fabs(dx - p.x)) < 0.1 &&
                         std::fabs(std::fabs(cy - dy) - std::fabs(cy - p.y) - std::fabs(dy - p.y)) < 0.1;
        if (!hit) continue;
        e.movetyp = arc.output() ? Selection::OutputArc : Selection::InputArc;
        e.movepos = j;
        if (j > e.lastarc) break;
    }
    e.lastarc = j >= net.nkan() ? 0 : e.movepos;
}

void group_decision(EditorState& e) {
    if (e.markdx > 1.1 || e.markdy > 1.1) {
        if (e.movetyp != Selection::Text) e.oldmovetyp = Selection::Group;
        e.movetyp = Selection::Group;
        return;
    }
    const bool element =
        e.movetyp == Selection::Place || e.movetyp == Selection::Transition || e.movetyp == Selection::Text;
    if (element && (e.movetyp != e.oldmovetyp || e.movepos != e.oldmovepos)) e.movetyp = Selection::Group;
}

bool in_block(int x, int y, int col, int row, int w, int h) { return areaxy(x, y, col, row, w, h); }

/// The box that the fitted mark takes, grown around each element found in the old one.
struct FittedBox {
    double left = 255, top = 255, right = 0, bottom = 0;
    bool found = false;
    void take(double x1, double y1, double x2, double y2) {
        found = true;
        left = std::min(left, x1), right = std::max(right, x2);
        top = std::min(top, y1), bottom = std::max(bottom, y2);
    }
};

/// The selection after an element of this kind was found in the mark: a second element makes a
/// group (group set), and the first one found is selected when nothing else is.
void select_found(EditorState& e, Selection kind, Index n, bool group) {
    if (group) e.movetyp = e.oldmovetyp = Selection::Group;
    if (e.movetyp == Selection::Nothing || e.movetyp == Selection::None) e.movetyp = kind, e.movepos = n;
}

/// The places, transitions and texts in the mark's cells: the box around them and the selection.
void fit_elements(EditorContext& c, FittedBox& box) {
    EditorState& e = c.ed;
    const Net& net = c.net;
    const int col = int(e.markx), row = int(e.marky);
    const int w = int(e.markdx + 0.9), h = int(e.markdy + 0.9);
    const auto inside = [&](int x, int y) { return x != 0 && in_block(x, y, col, row, w, h); };
    const auto other = [&](Selection kind, Index n) { return e.movetyp == kind && e.movepos != n; };
    for (Index p = 1; p <= net.npla(); ++p) {
        const pla& pl = net.pla[p];
        if (!inside(pl.x, pl.y)) continue;
        box.take(pl.x + 0.25, pl.y + 0.25, pl.x + 0.75, pl.y + 0.75);  // the place's circle
        select_found(e, Selection::Place, p,
                     e.movetyp == Selection::Transition || other(Selection::Place, p));
    }
    for (Index t = 1; t <= net.ntra(); ++t) {
        const tra& tr = net.tra[t];
        if (!inside(tr.x, tr.y)) continue;
        box.take(tr.x + 0.25, tr.y + 0.25, tr.x + 0.75, tr.y + 0.75);  // its square
        select_found(e, Selection::Transition, t,
                     e.movetyp == Selection::Place || other(Selection::Transition, t));
    }
    for (Index t = 1; t <= net.ntxt(); ++t) {
        const txt& tx = net.txt[t];
        if (!inside(tx.x, tx.y)) continue;
        box.take(tx.x, tx.y, tx.x + std::trunc(tx.framex), tx.y + std::trunc(tx.framey));  // its frame
        select_found(
            e, Selection::Text, t,
            e.movetyp == Selection::Place || e.movetyp == Selection::Transition || other(Selection::Text, t));
    }
}

/// A selected arc in Edit or Arc mode: the mark runs from its tip to its tail, whatever was found.
void fit_selected_arc(EditorContext& c, FittedBox& box) {
    const EditorState& e = c.ed;
    const Net& net = c.net;
    const bool arc = e.movetyp == Selection::InputArc || e.movetyp == Selection::OutputArc;
    if (!arc || (e.settyp != ToolMode::Edit && e.settyp != ToolMode::Arc) || e.movepos == 0 ||
        e.movepos > net.nkan())
        return;
    const kan& k = net.kan[e.movepos];
    const tra& tr = net.tra[k.transzeiger];
    const pla& pl = net.pla[k.platzzeiger];
    if (tr.x == 0 || pl.x == 0 || (tr.x == pl.x && tr.y == pl.y)) return;
    const ArcPoints g = pxy(CellPoint{double(tr.x), double(tr.y)}, CellPoint{double(pl.x), double(pl.y)},
                            k.output() ? ArcDirection::Output : ArcDirection::Input, 0.25, 0.2);
    box.found = true;
    box.left = g.tip.x + 0.5, box.top = g.tip.y + 0.5, box.right = g.tail.x + 0.5,
    box.bottom = g.tail.y + 0.5;
}

}  // namespace

void normalise_mark(EditorState& e) {
    if (e.markdx < 0) e.markx += e.markdx, e.markdx = -e.markdx;
    if (e.markdy < 0) e.marky += e.markdy, e.markdy = -e.markdy;
}

void showmark(EditorContext& c) {
    EditorState& e = c.ed;
    if (!e.markflag) return;
    const View& v = c.view;
    XorOnNet guard(c.tk.screen, v);
    c.tk.screen.set_color(c.tk.colours.cwindow);
    const bool arc = e.movetyp == Selection::InputArc || e.movetyp == Selection::OutputArc;
    const MarkPoint arc_points[] = {
        handle(e, 1), {e.markx + e.markdx / 2, e.marky + e.markdy / 2}, handle(e, 5)};
    if (arc) {
        for (const MarkPoint& h : arc_points) markhandle(c.tk, v, vx(v, h.u) - 2, vy(v, h.v) - 2);
        return;
    }
    for (int n = 1; n <= 8; ++n) {
        const MarkPoint h = handle(e, n);
        markhandle(c.tk, v, vx(v, h.u) - 2, vy(v, h.v) - 2);
    }
}

void drag(EditorContext& c) {
    EditorState& e = c.ed;
    const View& v = c.view;
    // The press counts where it happened (for Enter: where the pointer was), not where the
    // pointer is by now.
    int buttons = 0, sx = 0, sy = 0;
    mouse_position(c.tk, buttons, sx, sy);
    // A double click arrives as Enter with the button still down: it counts where it happened.
    const bool held = c.tk.input.key != Key::Enter || buttons != 0;
    if (held) sx = c.tk.input.mx, sy = c.tk.input.my;
    // Enter with the pointer off the cells shown acts on the nearest one.
    sx = std::clamp(sx, v.xpix1, v.xpix1 + v.shown_width() - 1);
    sy = std::clamp(sy, v.ypix1, v.ypix1 + v.shown_height() - 1);
    int ex = sx, ey = sy;
    Rubber r;
    {
        XorOnNet guard(c.tk.screen, v);
        c.tk.screen.set_line_style(LineStyle::Dashed, 0xFFFF, 1);
        e.oldmarkx = e.markx, e.oldmarky = e.marky;
        e.dragact = grab_zone(c, sx, sy);
        if (e.dragact == 0) {
            e.markx = round_even((sx - v.xpix1) / v.fxpix) + v.dfx + 1;
            e.marky = round_even((sy - v.ypix1) / v.fypix) + v.dfy + 1;
            e.markdx = e.markdy = 0;
        }
        r = follow_pointer(c, sx, sy, ex, ey, held);
    }
    e.dragflag = std::fabs(ex - sx) / v.fxpix > 0.3 || std::fabs(ey - sy) / v.fypix > 0.3;
    new_mark(c, r, sx, sy);
    if (e.dragact == 0) {
        e.mx = int((ex - v.xpix1) / v.fxpix) + v.dfx + 1;
        e.my = int((ey - v.ypix1) / v.fypix) + v.dfy + 1;
    } else {
        e.mx = int(std::trunc(e.markx));
        e.my = int(std::trunc(e.marky));
    }
    e.movetyp = Selection::Nothing;
    if (e.dragact < 1 || e.dragact > 8) e.oldmovetyp = Selection::Nothing;
    hit_elements(c, element_point(v, sx, sy), element_point(v, ex, ey));
    hit_arcs(c, element_point(v, sx, sy));
    if (e.dragact == 9) group_decision(e);
}

void automark(EditorContext& c) {
    EditorState& e = c.ed;
    normalise_mark(e);
    FittedBox box;
    fit_elements(c, box);
    fit_selected_arc(c, box);
    e.markflag = box.found;
    e.markx = box.left, e.marky = box.top, e.markdx = box.right - box.left, e.markdy = box.bottom - box.top;
}

bool dragmove(EditorContext& c) {
    EditorState& e = c.ed;
    Net& net = c.net;
    const int w = int(e.markdx + 0.9), h = int(e.markdy + 0.9);
    const int oldcol = int(e.oldmarkx), oldrow = int(e.oldmarky), col = int(e.markx), row = int(e.marky);
    const int shiftx = int(e.markx - e.oldmarkx), shifty = int(e.marky - e.oldmarky);
    // What the block lands on goes into the cells it left, its columns and rows reversed: the new
    // block's last column is col + w - 1. A text's frame makes a mark end on a whole cell edge, so
    // the mark's right edge itself would reach one cell past the block.
    const int mirrorx = oldcol + col + w - 1, mirrory = oldrow + row + h - 1;
    const auto target = [&](int x, int y, int& nx, int& ny) {
        if (in_block(x, y, oldcol, oldrow, w, h)) {
            nx = x + shiftx, ny = y + shifty;
            return true;
        }
        if (in_block(x, y, col, row, w, h)) {
            nx = mirrorx - x, ny = mirrory - y;
            return true;
        }
        return false;
    };
    // The block moves whole or not at all: moving only what stays on the grid would put elements
    // onto the cells of those that stayed behind.
    bool fits = true;
    const auto check = [&](const auto& rec) {
        int nx = 0, ny = 0;
        if (rec.x != 0 && target(rec.x, rec.y, nx, ny) &&
            (nx < 1 || nx > kGridCells || ny < 1 || ny > kGridCells))
            fits = false;
    };
    for (Index p = 1; p <= net.npla(); ++p) check(net.pla[p]);
    for (Index t = 1; t <= net.ntra(); ++t) check(net.tra[t]);
    for (Index t = 1; t <= net.ntxt(); ++t) check(net.txt[t]);
    if (!fits) return false;
    const auto move = [&](auto& rec, auto erase, Index n) {
        int nx = 0, ny = 0;
        if (rec.x == 0 || !target(rec.x, rec.y, nx, ny)) return;
        erase(c, n);
        rec.x = std::uint8_t(nx), rec.y = std::uint8_t(ny);
    };
    for (Index p = 1; p <= net.npla(); ++p) move(net.pla[p], eraseplatzk, p);
    for (Index t = 1; t <= net.ntra(); ++t) move(net.tra[t], erasetransk, t);
    for (Index t = 1; t <= net.ntxt(); ++t) move(net.txt[t], erasetext, t);
    return true;
}

}  // namespace quorla
