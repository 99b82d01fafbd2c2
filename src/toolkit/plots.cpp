/*
 * Draws the contents of a CurveStore as curves, an oblique surface or bars. plot2, plot3 and plotb
 * follow the same path: they guard the step counts, clear the plot's area, draw frame, ticks and
 * labels, and scale the stored values to pixels. The order matters, since later drawing covers
 * earlier drawing. The small font used for the labels is replaced by the default font before the
 * function returns. autoscale draws nothing; it rounds a maximum and picks a step count that can
 * go into an Axis.
 */
#include "toolkit/plots.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/numtext.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

// Step counts are used as divisors for ticks, grid and bars, so zero and negative counts become 1.
int divisions(int steps) { return steps < 1 ? 1 : steps; }

/// The number a label shows. The plots' data and ranges are Singles held in Doubles; such a value is
/// written as the shortest decimal that reads back as that Single, so that 0.7 shows 0.7, not 0.699.
double shown(double v) {
    // Values outside the Single range are returned unchanged, before the conversion below could
    // overflow.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return v;
    const auto f = static_cast<float>(v);
    // The round trip tells the two kinds apart: a Single near 0.7, held as 0.699999988, compares
    // equal and is shown as 0.7, while a Double that no Single equals passes through unchanged.
    return static_cast<double>(f) == v ? single_as_decimal(f) : v;
}
// Keeps a range usable as a divisor: equal ends or a non-finite range give 1. A negative range is
// kept, so a reversed axis stays reversed.
double span_or_one(double span) { return span == 0 || !std::isfinite(span) ? 1 : span; }

void small_font(Toolkit& tk, bool vertical) {
    tk.screen.set_text_style(Font::Small, vertical ? TextDirection::Vertical : TextDirection::Horizontal, 0);
}
void default_font(Toolkit& tk) { tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 0); }

/// Where a label of the small font is centred along len pixels.
int centred(int len, const std::string& label) { return (len - 6 * static_cast<int>(label.size())) / 2; }

// Clears beyond the frame as well: 15 pixels to the left, 4 above, 5 to the right and 10 below.
void clear_area(Toolkit& tk, int x, int y, int w, int h) {
    tk.screen.set_fill_style(FillPattern::Solid, tk.colours.cwindow);
    tk.screen.bar(x - 15, y - 4, x - 15 + w + 20, y - 4 + h + 14);
}

/// Frame, ticks below and beside it, and the grid dots of plot2 and plotb.
void frame_and_grid(Toolkit& tk, int x, int y, int w, int h, int xs, int ys) {
    Screen& s = tk.screen;
    const std::uint8_t c = tk.colours.cframe;
    s.set_line_style(LineStyle::Solid, 0xFFFF, 1);
    s.set_color(c);
    s.rectangle(x, y, x + w, y + h);
    // Multiplying before dividing keeps rounding errors from adding up: 100 pixels in 3 divisions
    // give 0, 33, 66 and 100, so the last tick meets the frame's edge.
    for (int i = 0; i <= xs; ++i) s.line(x + i * w / xs, y + h, x + i * w / xs, y + h + 2);
    for (int i = 0; i <= ys; ++i) s.line(x - 2, y + i * h / ys, x, y + i * h / ys);
    for (int i = 0; i <= xs; ++i)
        for (int j = 0; j <= ys; ++j) s.put_pixel(x + i * w / xs, y + j * h / ys, c);
}

/// The value axis texts of plot2 and plotb: min, max and the label, vertical beside the frame.
void value_labels(Toolkit& tk, int x, int y, int h, double lo, double hi, const std::string& label) {
    const std::uint8_t c = tk.colours.cframe;
    small_font(tk, true);
    outreal(tk, x - 16, y + h - 6, shown(lo), 8, 3, c, no_bar);
    outreal(tk, x - 16, y - 1, shown(hi), 8, 3, c, no_bar);
    outstr(tk, x - 16, y + centred(h, label), label, c, no_bar);
}

// Draws one curve as pairs of neighbouring points: a marker at the first point of the pair, then
// the line to the second. The last point is never the first of a pair, so its marker follows after
// the loop. The curve number c also serves as the marker kind. r is a divisor and must not be
// zero.
void curve_pairs(Toolkit& tk, const CurveStore& cs, int c, int x, int y, int w, int h, const Axis& xa,
                 double ymin, double r, bool cumulative) {
    const int points = cs.curvepoints[static_cast<std::size_t>(c)];
    const double x0 = cs.curveminx[static_cast<std::size_t>(c)],
                 x1 = cs.curvemaxx[static_cast<std::size_t>(c)];
    const double xr = span_or_one(xa.max - xa.min);
    const std::uint8_t colour = cs.curvecol[static_cast<std::size_t>(c)];
    const auto value = [&](int i) {
        return static_cast<double>(cs.curve[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]);
    };
    const auto screen_at = [&](int i, double v) {
        // Points are spread evenly between the curve's own ends, which may differ from the axis
        // ends. With 5 points from 0 to 10, point 3 lies at 5; on an axis from 0 to 20 that is 200
        // pixels wide it lands 50 pixels from the left. A single point has no spacing to divide by
        // and sits at x0.
        const double xv = points > 1 ? x0 + (x1 - x0) * (i - 1) / (points - 1) : x0;
        // Screen y grows downwards, so the value is subtracted from the bottom edge: ymin lies at
        // y + h and ymin + r at y.
        return Point{static_cast<int>(x + (xv - xa.min) / xr * w),
                     static_cast<int>(y + h - (v - ymin) / r * h)};
    };
    double sum = 0;
    double q = 0;
    Point last{};
    // The second condition keeps i + 1 inside the store even if the curve claims more points.
    for (int i = 1; i <= points - 1 && i + 1 <= CurveStore::max_points; ++i) {
        double p = value(i);
        q = value(i + 1);
        if (cumulative) {
            // sum runs up to point i, and q looks one value ahead without changing it: the values
            // 2, 3, 4 give the pairs (2, 5) and (5, 9).
            sum += value(i);
            p = sum;
            q = sum + value(i + 1);
        }
        const Point a = screen_at(i, p), b = screen_at(i + 1, q);
        if (p != CurveStore::no_value) dot(tk, a.x, a.y, c, colour);
        if (p != CurveStore::no_value && q != CurveStore::no_value) {
            tk.screen.set_color(colour);
            tk.screen.line(a.x, a.y, b.x, b.y);
        }
        last = b;
    }
    // last and q come from the final pair. With fewer than two points the loop has not run and
    // nothing is drawn.
    if (points >= 2 && q != CurveStore::no_value) dot(tk, last.x, last.y, c, colour);
}

}  // namespace

void autoscale(double& min, double& max, int& steps) {
    if (max == 0) {
        max = 1;
        steps = 10;
        return;
    }
    if (!(max > 0) || !std::isfinite(max)) {
        min = 0;
        max = 1;
        steps = 10;
        return;
    }
    // Subtracting a half before rounding finds the power of ten below max: for 7.3 the logarithm
    // 0.863 becomes 0.363 and k is 0; for 0.25 it goes from -0.602 to -1.102 and k is -1.
    const double k = round_even(std::log(max) / std::log(10.0) - 0.5);
    const double p = std::exp(k * std::log(10.0));
    double m = std::trunc(max / p);
    // Rounds the leading digit up unless max is already a multiple of p. The tolerance absorbs
    // errors of log and exp, so a quotient a hair above 3 stays 3 instead of becoming 4.
    if (max / p - m > 1e-10) m += 1;
    // Division counts by leading digit, chosen so that a division is a round number: 0.25 becomes
    // a maximum of 0.3 with 6 divisions of 0.05. Entry 10 is needed because 9.5 rounds up to 10.
    static constexpr int by_digit[11] = {0, 10, 10, 6, 8, 5, 6, 7, 8, 9, 10};
    if (m >= 1 && m <= 10) steps = by_digit[static_cast<int>(m)];
    min = 0;
    max = m * p;
}

void plot2(Toolkit& tk, const CurveStore& cs, int x, int y, int w, int h, Axis xa, Axis ya, int n,
           bool cumulative) {
    // An empty plot still gets a frame with plain ranges. The axes are copies, so the caller's
    // stay unchanged.
    if (n == 0) xa.min = 0, xa.max = 1, ya.min = 0, ya.max = 1;
    const int xs = divisions(xa.steps), ys = divisions(ya.steps);
    clear_area(tk, x, y, w, h);
    frame_and_grid(tk, x, y, w, h, xs, ys);
    const std::uint8_t c = tk.colours.cframe;
    value_labels(tk, x, y, h, ya.min, ya.max, ya.label);
    small_font(tk, false);
    loutreal(tk, x + 1, y + h + 1, shown(xa.min), 8, 3, c, no_bar);
    // The field of 8 characters at 6 pixels is 48 wide, so starting at w - 47 it ends on the
    // frame's right edge. A different field width needs a different offset.
    outreal(tk, x + w - 47, y + h + 1, shown(xa.max), 8, 3, c, no_bar);
    outstr(tk, x + centred(w, xa.label), y + h + 1, xa.label, c, no_bar);
    default_font(tk);
    // The range is narrowed to a Single before the zero test, so a difference too small for a
    // Single also counts as no range.
    const double r = span_or_one(static_cast<float>(ya.max - ya.min));
    for (int k = 1; k <= n && k <= CurveStore::max_curves; ++k)
        curve_pairs(tk, cs, k, x, y, w, h, xa, ya.min, r, cumulative);
}

namespace {

/// The corners and walls of the surface's box.
struct Box3 {
    // The front face has its top left corner at (x, y + H2) and measures W by H. The back face has
    // the same size, moved W2 to the right and H2 up, so its corner is (x + W2, y).
    int x, y, W, H, W2, H2;
};

// Draws the parts of the box that lie behind the surface: back wall, three receding edges, ticks
// and the grid dots on floor, back wall and left wall. It has to run before the patches, which may
// cover these lines.
void surface_frame(Toolkit& tk, const Box3& b, int ds, int as, int zs) {
    Screen& s = tk.screen;
    const int x = b.x, y = b.y, W = b.W, H = b.H, W2 = b.W2, H2 = b.H2;
    const std::uint8_t c = tk.colours.cframe;
    s.set_color(c);
    s.rectangle(x + W2, y, x + W + W2, y + H);
    s.line(x, y + H2, x + W2, y);
    s.line(x + W, y + H + H2, x + W + W2, y + H);
    s.line(x, y + H + H2, x + W2, y + H);
    for (int i = 0; i <= as; ++i) s.line(x + i * W / as, y + H + H2, x + i * W / as, y + H + H2 + 2);
    for (int i = 0; i <= zs; ++i) s.line(x - 2, y + H2 + i * H / zs, x, y + H2 + i * H / zs);
    for (int i = 0; i <= ds; ++i) {
        // Depth runs along the lower right edge, with i = 0 at the back and i = ds at the front.
        const int px = x + W + W2 - i * W2 / ds, py = y + H + i * H2 / ds;
        s.line(px, py, px + 2, py);
    }
    for (int i = 0; i <= as; ++i)
        for (int j = 0; j <= ds; ++j) s.put_pixel(x + W2 + i * W / as - j * W2 / ds, y + H + j * H2 / ds, c);
    for (int i = 0; i <= as; ++i)
        for (int j = 0; j <= zs; ++j) s.put_pixel(x + W2 + i * W / as, y + j * H / zs, c);
    for (int i = 0; i <= ds; ++i)
        for (int j = 0; j <= zs; ++j) s.put_pixel(x + W2 - i * W2 / ds, y + j * H / zs + i * H2 / ds, c);
}

void surface_patches(Toolkit& tk, const CurveStore& cs, const Box3& b, int ds, int as, double zmin, double r,
                     bool big) {
    Screen& s = tk.screen;
    s.set_color(tk.colours.cscomand);
    // Projects store point (j, k), both counted from 1, with k = 1 at the back. With W = 200, as =
    // 10, W2 = 100 and ds = 5, point (3, 2) lies 100 + 40 - 20 = 120 pixels right of b.x. Each
    // depth step also moves the point down by H2 / ds.
    const auto corner = [&](int j, int k) {
        const double v = cs.curve[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
        return Point{
            static_cast<int>(b.x + b.W2 + (j - 1) * static_cast<double>(b.W) / as -
                             (k - 1) * static_cast<double>(b.W2) / ds),
            static_cast<int>(b.y + b.H - (v - zmin) / r * b.H + (k - 1) * static_cast<double>(b.H2) / ds)};
    };
    // A patch reads j + 1 and k + 1, so the loops stop one short of the store's last index.
    const int kmax = std::min(ds, CurveStore::max_points - 1),
              jmax = std::min(as, CurveStore::max_points - 1);
    const auto has_value = [&](int j, int k) {
        return cs.curve[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] != CurveStore::no_value;
    };
    // Going from back to front lets nearer patches cover the ones behind them, which hides the
    // hidden parts without any sorting.
    for (int k = 1; k <= kmax; ++k)
        for (int j = 1; j <= jmax; ++j) {
            // A patch with a corner without a value is left out, as a curve leaves out its lines: drawn
            // at -1 it would fall far below the floor, over the dialog around the plot.
            if (!has_value(j, k) || !has_value(j + 1, k) || !has_value(j + 1, k + 1) || !has_value(j, k + 1))
                continue;
            const std::vector<Point> pts{corner(j, k), corner(j + 1, k), corner(j + 1, k + 1),
                                         corner(j, k + 1)};
            // A smaller y is higher on the screen, so the shade depends on whether the back left
            // corner appears above the front right one. Depth itself moves points down, so a flat
            // patch takes cinp when that step is at least a pixel. With big set, all patches use
            // colour 0.
            const std::uint8_t fill = big ? 0 : (pts[0].y < pts[2].y ? tk.colours.cinp : tk.colours.cinpcur);
            s.set_fill_style(FillPattern::Solid, fill);
            s.fill_poly(pts);
        }
}

}  // namespace

void plot3(Toolkit& tk, const CurveStore& cs, int x, int y, int w, int h, Axis d, Axis a, Axis z, bool big,
           int n) {
    if (n == 0) {
        for (Axis* ax : {&d, &a, &z}) ax->min = 0, ax->max = 10, ax->steps = 5;
    }
    const int ds = divisions(d.steps), as = divisions(a.steps), zs = divisions(z.steps);
    // The front face takes two thirds of the space and the shift of the back face one third.
    // Dividing first makes W and H even, so the halves are exact: a width of 200 gives W = 132 and
    // W2 = 66, 198 in all.
    const int W = (w / 3) * 2, H = (h / 3) * 2;
    const Box3 b{x, y, W, H, W / 2, H / 2};
    clear_area(tk, x, y, W + b.W2, H + b.H2);
    surface_frame(tk, b, ds, as, zs);
    const std::uint8_t c = tk.colours.cframe;
    // Four characters: in three, 0.05 would read "e-2" and 12.5 "1e1". The right-aligned texts end
    // where three would.
    constexpr int chars = 4;
    small_font(tk, true);
    outreal(tk, x - 16, y + H + b.H2 - 6, shown(z.min), chars, 3, c, no_bar);
    outreal(tk, x - 16, y + b.H2 - 1, shown(z.max), chars, 3, c, no_bar);
    // The label stands centred, but clear of the maximum's digits at the top of the axis, and so far
    // as it can be, of the minimum's at the bottom.
    const int max_end = y + b.H2 - 1 + 6 * static_cast<int>(xstr(shown(z.max), chars, 3).size());
    const int lowest = y + H + b.H2 - 6 - 6 * static_cast<int>(z.label.size());
    // With H = 90, a maximum of two characters and a label of 11, centring would start 12 pixels
    // below the top of the axis, but the digits end at 11 and need a gap of 3, so the label starts
    // at 14. A label too long for that gap stops at lowest.
    outstr(tk, x - 16, std::max(y + b.H2 + centred(H, z.label), std::min(max_end + 3, lowest)), z.label, c,
           no_bar);
    small_font(tk, false);
    loutreal(tk, x + 1, y + H + b.H2 + 1, shown(a.min), chars, 3, c, no_bar);
    outreal(tk, x + W - 23, y + H + b.H2 + 1, shown(a.max), chars, 3, c, no_bar);
    outstr(tk, x + centred(W, a.label), y + H + b.H2 + 1, a.label, c, no_bar);
    default_font(tk);
    const double r = span_or_one(static_cast<float>(z.max - z.min));
    if (n > 0) surface_patches(tk, cs, b, ds, as, z.min, r, big);
    // The front face and the upper right edge are nearest to the viewer, so they are drawn after
    // the patches.
    tk.screen.set_color(c);
    tk.screen.rectangle(x, y + b.H2, x + W, y + H + b.H2);
    tk.screen.line(x + W, y + b.H2, x + W + b.W2, y);
}

// Bar k fills division k of the x axis, so the bar width follows xa.steps and not n. The value
// axis starts at 0 whatever ya.min holds.
void plotb(Toolkit& tk, const CurveStore& cs, int x, int y, int w, int h, const Axis& xa, Axis ya, int n) {
    if (n == 0) ya.max = 1;
    const int xs = divisions(xa.steps), ys = divisions(ya.steps);
    clear_area(tk, x, y, w, h);
    frame_and_grid(tk, x, y, w, h, xs, ys);
    const std::uint8_t c = tk.colours.cframe;
    small_font(tk, false);
    loutreal(tk, x + 8, y + h + 1, shown(xa.min), 8, 3, c, no_bar);
    outreal(tk, x + w - 52, y + h + 1, shown(xa.max), 8, 3, c, no_bar);
    outstr(tk, x + centred(w, xa.label), y + h + 1, xa.label, c, no_bar);
    value_labels(tk, x, y, h, 0, ya.max, ya.label);
    const double top = ya.max > 0 && std::isfinite(ya.max) ? ya.max : 1;
    for (int k = 1; k <= n && k <= CurveStore::max_curves; ++k) {
        const double v = cs.curve[static_cast<std::size_t>(k)][1];
        // Values above the axis are cut off at the full height of h - 2, which leaves the frame
        // free. With h = 102 and top = 10, a value of 5 gives 50 rows. Zero and negative values
        // get no bar, but their text is still written.
        const int t = v > 0 ? static_cast<int>(std::min(v / top, 1.0) * (h - 2)) : 0;
        const int a = x + (k - 1) * w / xs, b = x + k * w / xs;
        if (t > 0) {
            tk.screen.set_fill_style(FillPattern::Solid, cs.curvecol[static_cast<std::size_t>(k)]);
            // Leaves a pixel free on both sides: with w = 200 and 10 steps, bar 3 has a = x + 40
            // and b = x + 60 and covers x + 41 to x + 59.
            tk.screen.bar(a + 1, y + h - 1 - t, a + 1 + b - a - 2, y + h - 2);
        }
        outreal(tk, a + 5, y, shown(v), 8, 3, tk.colours.cedge1, no_bar);
    }
    default_font(tk);
    tk.screen.set_color(c);
    // The frame is drawn again because the value texts start on its top line.
    tk.screen.rectangle(x, y, x + w, y + h);
}

namespace {

/// A line of a marker, as offsets from its centre.
struct Stroke {
    int x1, y1, x2, y2;
};
// Offsets have y growing downwards, so (0, 2) is the tip at the bottom.
constexpr Stroke down_triangle[] = {{-2, -2, 2, -2}, {-2, -2, 0, 2}, {2, -2, 0, 2}};
constexpr Stroke up_triangle[] = {{-2, 2, 2, 2}, {-2, 2, 0, -2}, {2, 2, 0, -2}};
constexpr Stroke plus[] = {{-2, 0, 2, 0}, {0, -2, 0, 2}};
constexpr Stroke cross[] = {{-2, -2, 2, 2}, {-2, 2, 2, -2}};
constexpr Stroke diamond[] = {{0, -2, -2, 0}, {0, -2, 2, 0}, {0, 2, -2, 0}, {0, 2, 2, 0}};
// One extra line inside the triangle sets kinds 11 and 12 apart from kinds 6 and 7.
constexpr Stroke down_inner[] = {{-1, -1, 1, -1}};
constexpr Stroke up_inner[] = {{-1, 1, 1, 1}};

template <std::size_t N>
void strokes(Screen& s, int x, int y, const Stroke (&lines)[N]) {
    for (const Stroke& l : lines) s.line(x + l.x1, y + l.y1, x + l.x2, y + l.y2);
}

}  // namespace

// Leaves the drawing colour and the fill style changed, so callers must set their own before
// drawing on.
void dot(Toolkit& tk, int x, int y, int kind, std::uint8_t colour) {
    Screen& s = tk.screen;
    s.set_color(colour);
    s.set_fill_style(FillPattern::Solid, colour);
    // clang-format off
    switch (kind) {
        case 1: s.circle(x, y, 2); break;
        case 2: s.circle(x, y, 3); break;
        case 3: s.rectangle(x - 2, y - 2, x + 2, y + 2); break;
        case 4: s.bar(x - 2, y - 2, x + 2, y + 2); break;
        // A slice over the full 360 degrees gives a filled disc, where kind 2 draws the outline of
        // the same radius.
        case 5: s.pie_slice(x, y, 0, 360, 3); break;
        case 6: strokes(s, x, y, down_triangle); break;
        case 7: strokes(s, x, y, up_triangle); break;
        case 8: strokes(s, x, y, plus); break;
        case 9: strokes(s, x, y, cross); break;
        case 10: strokes(s, x, y, diamond); break;
        case 11: strokes(s, x, y, down_triangle); strokes(s, x, y, down_inner); break;
        case 12: strokes(s, x, y, up_triangle); strokes(s, x, y, up_inner); break;
        default: break;
    }
    // clang-format on
}

}  // namespace quorla
