/*
 * Turns the net's places, transitions, arcs and texts into pixels of the grid view, with their
 * markings, grid lines and zoom. Thin public functions choose a colour and hand over to the inner
 * painters paintp, paintt, paintk and paintc, which draw inside a clipping NetViewport in
 * coordinates relative to the net area. The markings, the grid and the clearing use whole-screen
 * coordinates, so they need the full viewport that NetViewport puts back. xscroll repaints the
 * whole view from the scale and scroll position in c.view, which autozoom can set beforehand.
 */
#include "editor/paint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "editor/editor.h"
#include "net/arcgeometry.h"
#include "toolkit/poll.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// The small stroked font scaled to mult / scrfx, restored to the default font when it goes.
class SmallFont {
  public:
    SmallFont(Screen& s, int mult, int div) : screen_(s) {
        // Size 0: the font takes the user size; any other size would keep it at that size.
        s.set_text_style(Font::Small, TextDirection::Horizontal, 0);
        s.set_user_char_size(mult, div, mult, div);
    }
    // Goes back to fixed defaults, not to the style found at the start, so an inner SmallFont
    // would end the scaling of an outer one.
    ~SmallFont() {
        screen_.set_text_style(Font::Default, TextDirection::Horizontal, 1);
        screen_.set_user_char_size(1, 1, 1, 1);
    }
    // A copy would reset the font a second time, possibly while the first object is still in use.
    SmallFont(const SmallFont&) = delete;
    SmallFont& operator=(const SmallFont&) = delete;

  private:
    Screen& screen_;
};

/// The net area as a clipping viewport, with the whole screen back when it goes.
class NetViewport {
  public:
    // From here on drawing calls count from the corner of the net area, which is why the painters
    // subtract xpix1 and ypix1 from each pixel position.
    NetViewport(Screen& s, const View& v) : screen_(s) {
        s.set_viewport(v.xpix1, v.ypix1, v.xpix2, v.ypix2, true);
    }
    ~NetViewport() { screen_.set_full_viewport(); }
    NetViewport(const NetViewport&) = delete;
    NetViewport& operator=(const NetViewport&) = delete;

  private:
    Screen& screen_;
};

/// While it lives, what the open windows show within a box of the screen stays as it is: their
/// pixels there are taken when it starts and put back when it goes. A mark drawn in the box so
/// shows the run on the part of it that is seen, and never over a window.
class KeepWindows {
  public:
    // The box is in screen coordinates, and the object must exist before the mark is drawn, or the
    // mark's own pixels would be saved.
    KeepWindows(Screen& s, const Toolkit& tk, int x1, int y1, int x2, int y2) : screen_(s) {
        for (const int n : tk.windows.order) {
            if (n == 0) continue;
            const Window& w = tk.windows.win[std::size_t(n)];
            // Cuts the box down to its overlap with the window: a box from 100 to 120 and a window
            // at 110 with dx 50 give 110 to 120. Without overlap l exceeds r, or t exceeds b, and
            // nothing is kept.
            const int l = std::max(x1, w.x), t = std::max(y1, w.y);
            const int r = std::min(x2, w.x + w.dx), b = std::min(y2, w.y + w.dy);
            if (l <= r && t <= b) kept_.push_back({{l, t}, s.get_image(l, t, r, b)});
        }
    }
    ~KeepWindows() {
        for (auto it = kept_.rbegin(); it != kept_.rend(); ++it)
            screen_.put_image(it->first.x, it->first.y, it->second, PutOp::Copy);
    }
    KeepWindows(const KeepWindows&) = delete;
    KeepWindows& operator=(const KeepWindows&) = delete;

  private:
    Screen& screen_;
    std::vector<std::pair<Point, Image>> kept_;
};

/// A name at its place in the net area, which the caller has made the viewport.
void name_at(EditorContext& c, const std::string& name, int x, int y, std::uint8_t colour) {
    // At 50 columns or more, the widest zoom of autozoom, names are left out.
    if (c.view.scrfx >= 50) return;
    const View& v = c.view;
    SmallFont font(c.tk.screen, 14, v.scrfx);
    c.tk.screen.set_color(colour);
    // Cell x reaches from x - 1 to x, so the name starts a twentieth of a cell from the left edge
    // and three quarters of the way down.
    c.tk.screen.out_text_xy(v.px(x - 0.95) - v.xpix1, v.py(y - 0.25) - v.ypix1, name);
}

// Places and transitions are drawn clipped to the net area: a long name in the last column stops
// at the scroll bar, and erasing it leaves the bar alone.
void paintp(EditorContext& c, Index p, std::uint8_t colour) {
    const pla& place = c.net.pla[p];
    // Column 0 means that the element has no position.
    if (place.x == 0) return;
    const View& v = c.view;
    const NetColours& nc = c.settings.colours;
    Screen& s = c.tk.screen;
    NetViewport vp(s, v);
    s.set_color(colour);
    // When erasing, the fill must be the background as well, or a disc in celement would stay
    // behind.
    s.set_fill_style(FillPattern::Solid, colour == nc.carea ? nc.carea : nc.celement);
    s.fill_ellipse(v.px(place.x - 0.5) - v.xpix1, v.py(place.y - 0.5) - v.ypix1, int(v.fxpix / 4),
                   int(v.fypix / 4));
    name_at(c, place.name, place.x, place.y, colour);
}

void paintt(EditorContext& c, Index t, std::uint8_t colour) {
    const tra& tr = c.net.tra[t];
    if (tr.x == 0) return;
    const View& v = c.view;
    const NetColours& nc = c.settings.colours;
    Screen& s = c.tk.screen;
    NetViewport vp(s, v);
    s.set_fill_style(FillPattern::Solid, colour == nc.carea ? nc.carea : nc.celement);
    // The box covers the middle half of the cell, from a quarter to three quarters in both
    // directions.
    const int x1 = v.px(tr.x - 0.75) - v.xpix1, y1 = v.py(tr.y - 0.75) - v.ypix1;
    const int x2 = v.px(tr.x - 0.25) - v.xpix1, y2 = v.py(tr.y - 0.25) - v.ypix1;
    s.bar(x1, y1, x2, y2);
    s.set_color(colour);
    s.rectangle(x1, y1, x2, y2);
    name_at(c, tr.name, tr.x, tr.y, colour);
}

/// The first arc of transition t in direction output whose place is p.
Index first_arc(const Net& net, Index t, Index p, bool output) {
    // Index 0 ends a list, so the 0 returned below can't be mistaken for an arc. paintk takes
    // colour and label from this first arc, so parallel arcs in one direction look alike.
    for (Index a = output ? net.tra[t].ausgkante : net.tra[t].eingkante; a != 0; a = net.kan[a].tnextkante)
        if (net.kan[a].platzzeiger == p) return a;
    return 0;
}

// Bit 0 of kind stands for a test arc, bit 1 for the arrc setting. Kinds 0 and 1 differ in colour
// alone, and only when colour is cframe; in a token colour or when erasing they look the same.
void paintarrow(EditorContext& c, Point tip, Point base, Point c1, Point c2, std::uint8_t colour, int kind) {
    Screen& s = c.tk.screen;
    const ColourScheme& cs = c.tk.colours;
    const bool framed = colour == cs.cframe;
    switch (kind) {
        case 0:
        case 1:
            s.set_color(framed ? (kind == 0 ? cs.cscomand : 2) : colour);
            s.line(tip.x, tip.y, base.x, base.y);
            break;
        case 2:
            s.set_color(framed ? cs.cscomand : colour);
            s.line(tip.x, tip.y, c1.x, c1.y);
            s.line(tip.x, tip.y, c2.x, c2.y);
            s.line(c1.x, c1.y, c2.x, c2.y);
            break;
        case 3:
            s.set_color(framed ? cs.cscomand : colour);
            s.circle((tip.x + base.x) / 2, (tip.y + base.y) / 2, int(c.view.fxpix / 12));
            break;
        default:
            break;
    }
}

// Needs the caller's net viewport. The label is the number parameter1 for 'k' and otherwise the
// letter in verteilung itself; a plain "1" is not written.
void weight_label(EditorContext& c, const kan& arc, const pla& place, const tra& tr, std::uint8_t colour) {
    const std::string label =
        arc.verteilung == 'k' ? xstr(arc.parameter1, 4, 4) : std::string(1, arc.verteilung);
    if (label == "1") return;
    const View& v = c.view;
    SmallFont font(c.tk.screen, 14, v.scrfx);
    c.tk.screen.set_color(colour);
    // Ends in columns 3 and 6 have their centres at 2.5 and 5.5; 4.5 - 0.5 = 4.0 is the middle
    // between them. Vertically the text starts a quarter of a cell above the middle.
    c.tk.screen.out_text_xy(v.px((place.x + tr.x) / 2.0 - 0.5) - v.xpix1,
                            v.py((place.y + tr.y) / 2.0 - 0.75) - v.ypix1, label);
}

void paintk(EditorContext& c, Index k, std::uint8_t colour) {
    const Net& net = c.net;
    const kan& arc = net.kan[k];
    const tra& tr = net.tra[arc.transzeiger];
    const pla& place = net.pla[arc.platzzeiger];
    // With both ends on one cell the arc has no direction, so there is nothing to draw.
    if (tr.x == 0 || place.x == 0 || (tr.x == place.x && tr.y == place.y)) return;
    const bool output = arc.output();
    const Index first = first_arc(net, arc.transzeiger, arc.platzzeiger, output);
    // Erasing must keep the background colour, so the token colour replaces any other colour only.
    // The remainder picks the entry: farbe 13 uses entry 3.
    if (c.settings.arcc && colour != c.settings.colours.carea && first != 0)
        colour = c.settings.colours.tokencol[net.kan[first].farbe % 10];
    const ArcPoints g =
        pxy(CellPoint{double(tr.x), double(tr.y)}, CellPoint{double(place.x), double(place.y)},
            output ? ArcDirection::Output : ArcDirection::Input, 0.25, 0.1666);
    const View& v = c.view;
    // pxy reckons in cell numbers; taking off 0.5 moves a point from the cell's far edge to its
    // centre.
    const auto pix = [&](CellPoint q) { return Point{v.px(q.x - 0.5) - v.xpix1, v.py(q.y - 0.5) - v.ypix1}; };
    NetViewport vp(c.tk.screen, v);
    c.tk.screen.set_color(colour);
    // A pair joined in both directions shares one line, which the input arc draws; the output arc
    // then adds just its head.
    if (!output || first_arc(net, arc.transzeiger, arc.platzzeiger, false) == 0) {
        const Point a = pix(g.base), b = pix(g.tail);
        c.tk.screen.line(a.x, a.y, b.x, b.y);
    }
    // A test arc with arrc on gives 1 + 2 = 3, the circle; an ordinary one gives 2, the triangle.
    const int kind = (arc.is_test() ? 1 : 0) + (c.settings.arrc ? 2 : 0);
    paintarrow(c, pix(g.tip), pix(g.base), pix(g.corner1), pix(g.corner2), colour, kind);
    if (c.settings.arcwc && first != 0) weight_label(c, net.kan[first], place, tr, colour);
}

void paintc(EditorContext& c, Index t, std::uint8_t colour) {
    const txt& text = c.net.txt[t];
    if (text.x == 0) return;
    const View& v = c.view;
    Screen& s = c.tk.screen;
    NetViewport vp(s, v);
    s.set_color(colour);
    {
        // Size 20 gives 14, the scale of the element names. The block ends before the frame is
        // drawn, so the font is already back to default there.
        SmallFont font(s, text.size * 14 / 20, v.scrfx);
        const auto at = [&](int n) {
            return Point{v.px(text.x - 0.95) - v.xpix1, v.py(text.y - 1 + n * text.size / 100.0) - v.ypix1};
        };
        // The underscore keeps an empty text visible on the grid.
        if (text.comment.empty() || text.comment == "\r") {
            s.out_text_xy(at(0).x, at(0).y, "_");
        } else {
            std::size_t start = 0;
            int n = 0;
            // A line counts only when '\r' ends it: "ab\rcd\r" draws "ab" at n = 0 and "cd" at n =
            // 1, while characters after the last '\r' are not drawn. At size 20 the lines are 0.2
            // cells apart.
            for (std::size_t end = text.comment.find('\r'); end != std::string::npos;
                 start = end + 1, end = text.comment.find('\r', start), ++n)
                s.out_text_xy(at(n).x, at(n).y, text.comment.substr(start, end - start));
        }
    }
    if (text.frametyp >= 1 && text.frametyp <= 8) {
        // Types 1 to 4 are the four line styles at thickness 1, types 5 to 8 the same at thickness
        // 3: type 6 gives style 1 and thickness 3.
        s.set_line_style(LineStyle((text.frametyp - 1) % 4), 0xFFFF, ((text.frametyp - 1) / 4) * 2 + 1);
        framecol(c.tk, v.px(text.x - 1) - v.xpix1, v.py(text.y - 1) - v.ypix1, int(text.framex * v.fxpix),
                 int(text.framey * v.fypix), colour);
        // The line style belongs to the screen, so later arcs and outlines would inherit it.
        s.set_line_style(LineStyle::Solid, 0xFFFF, 1);
    }
}

template <typename Each>
void each_arc_of_place(const Net& net, Index p, Each each) {
    // The link is read after the callback returns, so the callback must not unlink or delete the
    // arc it is given.
    for (Index head : {net.pla[p].eingkante, net.pla[p].ausgkante})
        for (Index a = head; a != 0; a = net.kan[a].pnextkante) each(a);
}

template <typename Each>
void each_arc_of_transition(const Net& net, Index t, Each each) {
    for (Index head : {net.tra[t].eingkante, net.tra[t].ausgkante})
        for (Index a = head; a != 0; a = net.kan[a].tnextkante) each(a);
}

}  // namespace

void paintplatz(EditorContext& c, Index p) {
    if (!c.view.visible(c.net.pla[p].x, c.net.pla[p].y)) return;
    // The body comes first because its fill would cover the marking.
    paintp(c, p, c.tk.colours.cframe);
    paintaktivp(c, p, c.tk.colours.cframe);
}

void paintplatzk(EditorContext& c, Index p) {
    paintplatz(c, p);
    // Arcs are painted even when the place is out of view, since part of them may still cross the
    // net area.
    each_arc_of_place(c.net, p, [&](Index a) { paintkant(c, a); });
}

void eraseplatz(EditorContext& c, Index p) { paintp(c, p, c.settings.colours.carea); }

void eraseplatzk(EditorContext& c, Index p) {
    if (c.view.visible(c.net.pla[p].x, c.net.pla[p].y)) eraseplatz(c, p);
    each_arc_of_place(c.net, p, [&](Index a) { erasekant(c, a); });
}

void paintaktivp(EditorContext& c, Index p, std::uint8_t colour) {
    const pla& place = c.net.pla[p];
    const View& v = c.view;
    const int cx = v.px(place.x - 0.5), cy = v.py(place.y - 0.5);
    if (!v.visible(place.x, place.y)) return;
    const NetColours& nc = c.settings.colours;
    const bool markc = c.settings.markc;
    // The comparison with nclu comes before the lookup, so a number beyond the clusters leaves the
    // colour as passed.
    if (c.settings.tokenc && colour != nc.carea && place.markierung > 0 &&
        place.markzeigbot <= c.engine.nclu())
        colour = nc.tokencol[c.engine.working_cluster(place.markzeigbot).farbe % 10];
    const int r = int(v.fxpix * (markc ? 0.15 : 0.1));
    Screen& s = c.tk.screen;
    // One pixel wider than the disc on each side. The windows' pixels return when the function
    // ends, after the slices are drawn.
    const KeepWindows keep(s, c.tk, cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1);
    if (place.markierung > 0) {
        // A place of capacity 0 that holds tokens shows a full pie.
        const int a = markc && place.kapazitaet > 0
                          ? int(std::min(1.0, double(place.markierung) / place.kapazitaet) * 360)
                          : 360;
        s.set_color(colour);
        // With 3 tokens and capacity 4, a is 270: the rest from 270 to 360 degrees is cleared
        // first, then 0 to 270 filled. More tokens than capacity stop at 360.
        if (markc && a < 360) {
            s.set_fill_style(FillPattern::Solid, nc.celement);
            s.pie_slice(cx, cy, a, 360, r);
        }
        s.set_fill_style(FillPattern::Solid, colour);
        s.pie_slice(cx, cy, 0, a, r);
    } else {
        // A full disc in the element colour wipes out any marking shown before.
        s.set_color(nc.celement);
        s.set_fill_style(FillPattern::Solid, nc.celement);
        s.pie_slice(cx, cy, 0, 360, r);
    }
}

void painttrans(EditorContext& c, Index t) {
    if (!c.view.visible(c.net.tra[t].x, c.net.tra[t].y)) return;
    paintt(c, t, c.tk.colours.cframe);
    paintaktivt(c, t, c.tk.colours.cscomand);
}

void painttransk(EditorContext& c, Index t) {
    painttrans(c, t);
    each_arc_of_transition(c.net, t, [&](Index a) { paintkant(c, a); });
}

void erasetrans(EditorContext& c, Index t) { paintt(c, t, c.settings.colours.carea); }

void erasetransk(EditorContext& c, Index t) {
    if (c.view.visible(c.net.tra[t].x, c.net.tra[t].y)) erasetrans(c, t);
    each_arc_of_transition(c.net, t, [&](Index a) { erasekant(c, a); });
}

void paintaktivt(EditorContext& c, Index t, std::uint8_t colour) {
    const tra& tr = c.net.tra[t];
    const View& v = c.view;
    if (!v.visible(tr.x, tr.y)) return;
    Screen& s = c.tk.screen;
    s.set_fill_style(FillPattern::Solid, tr.aktiv ? colour : c.settings.colours.celement);
    // The field lies one pixel inside the outline, so switching between active and inactive leaves
    // the frame untouched.
    const int top = v.ypix1 + int(std::trunc((tr.y - v.dfy - 0.75) * v.fypix + 1));
    const int bottom = v.ypix1 + int(std::trunc((tr.y - v.dfy - 0.25) * v.fypix - 1));
    const int left = v.px(tr.x - 0.75) + 1, right = v.px(tr.x - 0.25) - 1;
    const KeepWindows keep(s, c.tk, left, top, right, bottom);
    s.bar(left, top, right, bottom);
}

void paintkant(EditorContext& c, Index k) { paintk(c, k, c.tk.colours.cframe); }
void erasekant(EditorContext& c, Index k) { paintk(c, k, c.settings.colours.carea); }
void painttext(EditorContext& c, Index t) { paintc(c, t, c.tk.colours.cframe); }
void erasetext(EditorContext& c, Index t) { paintc(c, t, c.settings.colours.carea); }

void grid(EditorContext& c, bool show) {
    const View& v = c.view;
    Screen& s = c.tk.screen;
    s.set_color(show ? c.tk.colours.cedge2 : c.settings.colours.carea);
    // The pattern sets one pixel in four, giving a dotted line.
    s.set_line_style(LineStyle::User, 0x1111, 1);
    for (int m = 1; m <= v.scrfx - 1; ++m) {
        const int x = int(v.xpix1 + m * v.fxpix);
        s.line(x, v.ypix1, x, v.ypix2);
    }
    for (int m = 1; m <= v.scrfy; ++m) {
        const int y = int(v.ypix1 + m * v.fypix);
        s.line(v.xpix1, y, v.xpix2, y);
    }
    s.set_line_style(LineStyle::Solid, 0xFFFF, 1);
    // Arcs cross the cell borders and lose pixels with the grid lines. Each arc shown hangs in the
    // list of a placed transition, so this loop restores them; the bodies of places stay clear of
    // the borders.
    if (!show)
        for (Index t = 1; t <= c.net.ntra(); ++t)
            if (c.net.tra[t].x != 0) painttransk(c, t);
}

void xscroll(EditorContext& c) {
    View& v = c.view;
    Screen& s = c.tk.screen;
    s.set_full_viewport();
    if (v.paintflag) {
        s.set_fill_style(FillPattern::Solid, c.settings.colours.carea);
        s.bar(v.xpix1, v.ypix1, v.xpix2, v.ypix2);
    }
    // Must come before the painting below, which takes its pixel positions from the scale.
    v.update_scale();
    if (c.settings.rast) grid(c, true);
    // The order sets what lies on top: grid, places, transitions with arcs, then texts. Places go
    // without their arcs, which the transitions bring along.
    for (Index p = 1; p <= c.net.npla(); ++p) paintplatz(c, p);
    for (Index t = 1; t <= c.net.ntra(); ++t) painttransk(c, t);
    for (Index t = 1; t <= c.net.ntxt(); ++t) painttext(c, t);
}

void redraw_over(EditorContext& c) {
    c.view.paintflag = false;
    xscroll(c);
    // Set to true whatever it was before, so the next xscroll clears the area again.
    c.view.paintflag = true;
}

void autozoom(const Net& net, View& view) {
    // Starting values outside the range of positions; an xmax still 0 after the loops means that
    // nothing is placed.
    int xmin = 255, xmax = 0, ymin = 255, ymax = 0;
    const auto take = [&](int x, int y) {
        if (x == 0 || y == 0) return;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    };
    for (Index p = 1; p <= net.npla(); ++p) take(net.pla[p].x, net.pla[p].y);
    for (Index t = 1; t <= net.ntra(); ++t) take(net.tra[t].x, net.tra[t].y);
    for (Index t = 1; t <= net.ntxt(); ++t) take(net.txt[t].x, net.txt[t].y);
    // The first zoom whose view holds every column and row of the net; the widest when none does.
    for (const int zoom : {10, 20, 50}) {
        view.scrfx = zoom, view.pzoom = zoom == 10 ? 1 : zoom == 20 ? 2 : 3;
        view.update_scale();
        // Columns 5 to 14 differ by 9 and fit the zoom of 10; columns 5 to 15 differ by 10 and
        // need 20.
        if (xmax == 0 || (xmax - xmin < view.scrfx && ymax - ymin < view.scrfy)) break;
    }
    // The view keeps its scroll position while it shows the whole net; otherwise it starts at the
    // net's first column or row.
    if (xmax != 0 && (xmin <= view.dfx || xmax > view.dfx + view.scrfx)) view.dfx = xmin - 1;
    // dfy counts the rows above the view: with ymin 7 it becomes 6, and row 7 is the first one
    // shown.
    if (xmax != 0 && (ymin <= view.dfy || ymax > view.dfy + view.scrfy)) view.dfy = ymin - 1;
    view.clamp_scroll();
}

}  // namespace quorla
