/*
 * Draws everything in software into pixels_, one colour index a byte, row by row. Most drawing
 * calls take viewport coordinates, cut loops down to the screen, and end in plot_abs, which
 * applies the clip rectangle and write mode to a single pixel; put_image writes to the buffer
 * itself. The setters only store state that later drawing calls read, so colour, style and
 * viewport must be set before the shape they are meant for. Colours are resolved last: to_rgb
 * takes each index through palette_ to a register in dac_, with an optional register that changes
 * from line to line.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/fonts.h"

namespace quorla {
namespace {

constexpr int max_radius = 32767;  // radii beyond this are clamped, so every figure takes bounded time

/// The 64 colours of the first colour registers: two bits of intensity for each of red, green, blue.
Rgb ega_colour(int v) {
    // The primary bit weighs 42 and the secondary 21, so a channel is 0, 21, 42 or 63. For v = 20
    // (binary 010100) red has its primary bit, green its secondary and blue neither: 42, 21, 0.
    const auto c = [v](int primary, int secondary) {
        return static_cast<std::uint8_t>(((v >> primary) & 1) * 42 + ((v >> secondary) & 1) * 21);
    };
    return {c(2, 5), c(1, 4), c(0, 3)};
}

// The mask is read from its top bit down, one bit a pixel, and repeats after 16. Dotted is two
// pixels on and two off, Dashed five on and three off, Center six on, four off, three on, three
// off.
std::uint16_t style_pattern(LineStyle style, std::uint16_t user) {
    switch (style) {
        case LineStyle::Solid:
            return 0xFFFF;
        case LineStyle::Dotted:
            return 0xCCCC;
        case LineStyle::Center:
            return 0xFC38;
        case LineStyle::Dashed:
            return 0xF8F8;
        case LineStyle::User:
            return user;
    }
    // Reached only when a number outside the enumerators was cast to LineStyle; such a style draws
    // solid.
    return 0xFFFF;
}

/// Clips the segment to a box a little larger than the screen (absolute coordinates, Liang-Barsky).
/// Returns false when nothing is left; skipped counts the pixels cut off at the start.
bool clip_segment(long long& x1, long long& y1, long long& x2, long long& y2, long long& skipped) {
    // The margin puts cut ends off the screen, where plot_abs drops them, so rounding a cut end
    // does not show as a stray pixel at the edge.
    const double lo_x = -2, hi_x = Screen::width + 1, lo_y = -2, hi_y = Screen::height + 1;
    const double dx = static_cast<double>(x2 - x1), dy = static_cast<double>(y2 - y1);
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    // For each edge, q / p is the fraction of the way along the segment where it crosses that
    // edge. A negative p means the segment is entering there and raises t0; a positive one means
    // it is leaving and lowers t1.
    const double q[4] = {x1 - lo_x, hi_x - x1, y1 - lo_y, hi_y - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so there is no crossing to divide for: it is
        // either wholly outside or not limited by this edge.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both new ends are worked out from the old start before anything is overwritten. A segment
    // from (-10, 0) to (10, 0) enters at x = -2, so t0 is 8 / 20 = 0.4, the new start is -2 and
    // skipped is 8.
    const long long nx1 = x1 + std::llround(t0 * dx), ny1 = y1 + std::llround(t0 * dy);
    const long long nx2 = x1 + std::llround(t1 * dx), ny2 = y1 + std::llround(t1 * dy);
    // thin_line takes one step per pixel along the longer axis, so the larger of the two distances
    // is the number of steps lost.
    skipped = std::max(std::llabs(nx1 - x1), std::llabs(ny1 - y1));
    x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;
    return true;
}

/// Points of a circle of radius r around the origin, each once.
std::vector<Point> circle_points(int r) {
    std::vector<Point> pts;
    if (r <= 0) {
        pts.push_back({0, 0});
        return pts;
    }
    // Walks one eighth of the circle from the east point until x and y meet. The sign of err tells
    // whether the next point can keep its x or must move one pixel inwards.
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        for (Point p : {Point{x, y}, Point{y, x}, Point{-y, x}, Point{-x, y}, Point{-x, -y}, Point{-y, -x},
                        Point{y, -x}, Point{x, -y}})
            pts.push_back(p);
        ++y;
        if (err < 0)
            err += 2 * y + 1;
        else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
    // Points on the axes and diagonals are produced twice by the mirroring, and a pixel plotted
    // twice in XOR mode would vanish. Radius 1 gives eight points here, of which four remain.
    std::sort(pts.begin(), pts.end(), [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    pts.erase(std::unique(pts.begin(), pts.end(), [](Point a, Point b) { return a.x == b.x && a.y == b.y; }),
              pts.end());
    return pts;
}

/// Angle in degrees, 0 east, counter-clockwise on the screen (y grows downwards).
double screen_angle(double dx, double dy) {
    // dy is negated because rows grow downwards. atan2 gives -180 to 180, and the negative half is
    // moved up a full turn; due west comes out as -180 through the negative zero and so becomes
    // 180.
    double a = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
    return a < 0 ? a + 360.0 : a;
}

bool angle_in(double a, int start, int end) {
    double s = start % 360, e = end % 360;
    if (s < 0) s += 360;
    if (e < 0) e += 360;
    // Tested on the angles as given: 0 and 360 both reduce to 0, and without this line a full
    // circle would shrink to a sliver at east.
    if (end - start >= 360) return true;
    // A range that passes east gets its end moved one turn on, and the last test tries the angle
    // one turn on as well. From 350 to 10 the range is 350 to 370, and an angle of 5 matches as
    // 365.
    if (e < s) e += 360;
    return (a >= s - 0.5 && a <= e + 0.5) || (a + 360 >= s - 0.5 && a + 360 <= e + 0.5);
}

/// An ellipse's half width on each row of a quadrant, from its middle row out; one row past its top
/// is empty (-1). A pixel belongs to the ellipse when its centre lies within the ellipse grown by
/// half a pixel, so the rows at the top and bottom are as wide as a circle's would be.
std::vector<int> half_widths(int rx, int ry) {
    // The extra entry lets fill_ellipse read the row after the last one without a bounds test. For
    // rx = ry = 2 the result is 2, 2, 1, -1.
    std::vector<int> half(static_cast<std::size_t>(ry) + 2, -1);
    const double a = rx + 0.5, b = ry + 0.5;
    for (int dy = 0; dy <= ry; ++dy) {
        const double t = dy / b;
        half[static_cast<std::size_t>(dy)] =
            std::min(rx, static_cast<int>(a * std::sqrt(std::max(0.0, 1 - t * t))));
    }
    return half;
}

}  // namespace

// The frame starts as colour index 0 everywhere. Registers 64 to 255 keep their default, black.
Screen::Screen() : pixels_(static_cast<std::size_t>(width) * height, 0) {
    for (int i = 0; i < 64; ++i) dac_[i] = ega_colour(i);
    // Colour 6 uses register 20 (42, 21, 0), and colours 8 to 15 use registers 56 to 63, which
    // have all three secondary bits set. Colour 8 is therefore the dark grey 21, 21, 21.
    static constexpr std::uint8_t start_palette[16] = {0,  1,  2,  3,  4,  5,  20, 7,
                                                       56, 57, 58, 59, 60, 61, 62, 63};
    for (int i = 0; i < 16; ++i) palette_[i] = start_palette[i];
}

// ---------------------------------------------------------------- state

void Screen::set_viewport(int x1, int y1, int x2, int y2, bool clip) {
    // Corners are forced onto the screen but not put in order: with clip on, a viewport whose x2
    // is less than x1 shows nothing.
    viewport_ = {std::clamp(x1, 0, max_x), std::clamp(y1, 0, max_y), std::clamp(x2, 0, max_x),
                 std::clamp(y2, 0, max_y), clip};
}

void Screen::set_line_style(LineStyle style, std::uint16_t pattern, int thickness) {
    line_style_ = style;
    line_pattern_ = pattern;
    // line, rectangle and arc know only thicknesses 1 and 3, so a 2 falls back to 1.
    thickness_ = thickness >= 3 ? 3 : 1;
}

void Screen::set_fill_style(FillPattern pattern, std::uint8_t color) {
    fill_pattern_ = pattern;
    fill_color_ = color & 15;
}

void Screen::set_text_style(Font font, TextDirection direction, int size) {
    text_.font = font;
    text_.direction = direction;
    // Size 0 has a meaning of its own: the stroked font then uses the scale from
    // set_user_char_size, while the bitmap font draws it as size 1.
    text_.size = std::clamp(size, 0, 10);
}

void Screen::set_user_char_size(int mult_x, int div_x, int mult_y, int div_y) {
    text_.mult_x = std::clamp(mult_x, 0, 1000);
    // The divisors must stay at 1 or more because text_width and out_text_xy divide by them.
    text_.div_x = std::clamp(div_x, 1, 1000);
    text_.mult_y = std::clamp(mult_y, 0, 1000);
    text_.div_y = std::clamp(div_y, 1, 1000);
}

void Screen::set_palette(int index, std::uint8_t value) {
    // Palette values are limited to 0..63, so a palette entry can point only at the first 64
    // registers.
    palette_[index & 15] = value & 63;
    ++generation_;
}

void Screen::set_raster(int reg, int first_line, std::vector<Rgb> values) {
    // Masking keeps the register at 0 or above, which leaves -1 free to mean that no raster is
    // set.
    raster_reg_ = reg & 255;
    raster_first_ = first_line;
    raster_ = std::move(values);
    ++generation_;
}

void Screen::clear_raster() {
    raster_reg_ = -1;
    raster_.clear();
    ++generation_;
}

// ---------------------------------------------------------------- pixels

bool Screen::visible(int ax, int ay) const {
    // The screen test comes first and holds even with clipping off, since callers index pixels_ on
    // the strength of this answer. The viewport's corners are inclusive.
    if (ax < 0 || ay < 0 || ax >= width || ay >= height) return false;
    return !viewport_.clip ||
           (ax >= viewport_.x1 && ax <= viewport_.x2 && ay >= viewport_.y1 && ay <= viewport_.y2);
}

void Screen::plot_abs(int x, int y, std::uint8_t c, WriteMode mode) {
    if (!visible(x, y)) return;
    std::uint8_t& p = pixels_[static_cast<std::size_t>(y) * width + x];
    // XOR with the same colour twice restores the pixel: 5 with 15 gives 10, and 10 with 15 gives
    // 5 again.
    p = mode == WriteMode::Xor ? static_cast<std::uint8_t>((p ^ c) & 15) : static_cast<std::uint8_t>(c & 15);
    ++generation_;
}

void Screen::plot(int x, int y) { plot_abs(viewport_.x1 + x, viewport_.y1 + y, color_, write_mode_); }

void Screen::put_pixel(int x, int y, std::uint8_t c) {
    plot_abs(viewport_.x1 + x, viewport_.y1 + y, c, WriteMode::Copy);
}

std::uint8_t Screen::get_pixel(int x, int y) const {
    const int ax = viewport_.x1 + x, ay = viewport_.y1 + y;
    // Only the screen limits reading, not the clip rectangle, so get_image can also read pixels
    // outside the viewport.
    if (ax < 0 || ay < 0 || ax >= width || ay >= height) return 0;
    return pixels_[static_cast<std::size_t>(ay) * width + ax];
}

// ---------------------------------------------------------------- lines

void Screen::thin_line(int x1, int y1, int x2, int y2, bool patterned) {
    // Sums are made in 64 bits, since a far-off coordinate plus the viewport's origin may not fit
    // an int.
    long long ax1 = static_cast<long long>(viewport_.x1) + x1,
              ay1 = static_cast<long long>(viewport_.y1) + y1;
    long long ax2 = static_cast<long long>(viewport_.x1) + x2,
              ay2 = static_cast<long long>(viewport_.y1) + y2;
    long long step = 0;
    // Clipping bounds the loop below to little more than a screen's length however long the line
    // is. step starts at the number of pixels cut off, so the dash pattern keeps the phase it
    // would have had from the true start.
    if (!clip_segment(ax1, ay1, ax2, ay2, step)) return;
    const std::uint16_t pattern = patterned ? style_pattern(line_style_, line_pattern_) : 0xFFFF;
    const long long dx = std::llabs(ax2 - ax1), dy = -std::llabs(ay2 - ay1);
    const int sx = ax1 < ax2 ? 1 : -1, sy = ay1 < ay2 ? 1 : -1;
    long long err = dx + dy;
    for (;;) {
        // Step 0 looks at the top bit, step 15 at the lowest, and step 16 starts the pattern
        // again.
        if (pattern & (0x8000u >> (step % 16)))
            plot_abs(static_cast<int>(ax1), static_cast<int>(ay1), color_, write_mode_);
        ++step;
        // Tested after plotting, so the end point is included and a line of zero length still sets
        // one pixel.
        if (ax1 == ax2 && ay1 == ay2) break;
        // Taken once before either branch changes err: both branches may apply in the same step,
        // which makes it a diagonal one.
        const long long e2 = 2 * err;
        if (e2 >= dy) err += dy, ax1 += sx;
        if (e2 <= dx) err += dx, ay1 += sy;
    }
}

void Screen::line(int x1, int y1, int x2, int y2) {
    if (thickness_ == 1) {
        thin_line(x1, y1, x2, y2, true);
        return;
    }
    // The two extra lines are shifted across the main direction: up and down for a flat line,
    // sideways for a steep one. Shifting along the line would make it longer rather than thicker.
    // An exact diagonal counts as flat.
    const bool flat = std::abs(static_cast<long long>(x2) - x1) >= std::abs(static_cast<long long>(y2) - y1);
    for (int d = -1; d <= 1; ++d) {
        if (flat)
            thin_line(x1, y1 + d, x2, y2 + d, true);
        else
            thin_line(x1 + d, y1, x2 + d, y2, true);
    }
}

void Screen::rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // With no width or height two opposite sides would fall on the same pixels, and in XOR mode
    // the second would erase the first.
    if (x1 == x2 || y1 == y2) {
        line(x1, y1, x2, y2);
        return;
    }
    // Every pixel of the outline once, so that an outline drawn in XOR mode keeps its corners; a
    // thick outline is three pixels wide up to its square corners.
    const int g = thickness_ == 3 ? 1 : 0;
    // The horizontal sides own the corners: they reach g pixels past both ends, and the vertical
    // sides later fill only the rows between them.
    for (int d = -g; d <= g; ++d) {
        thin_line(x1 - g, y1 + d, x2 + g, y1 + d, true);
        thin_line(x1 - g, y2 + d, x2 + g, y2 + d, true);
    }
    // Without rows in between, the vertical lines would run backwards into the horizontal sides.
    // With thickness 3, y1 = 10 and y2 = 13, they would go from 12 to 11 and draw over rows
    // already done.
    if (y2 - y1 - 1 - 2 * g <= 0) return;
    for (int d = -g; d <= g; ++d) {
        thin_line(x1 + d, y1 + g + 1, x1 + d, y2 - g - 1, true);
        thin_line(x2 + d, y1 + g + 1, x2 + d, y2 - g - 1, true);
    }
}

// ---------------------------------------------------------------- fills

void Screen::hspan(int y, int x1, int x2, bool use_fill) {
    const int ay = viewport_.y1 + y;
    if (ay < 0 || ay >= height) return;
    long long a = static_cast<long long>(viewport_.x1) + std::min(x1, x2);
    long long b = static_cast<long long>(viewport_.x1) + std::max(x1, x2);
    // Cutting to the screen keeps the loop short for huge spans; the viewport is left to plot_abs.
    // Fills use Copy, so the write mode does not affect them.
    a = std::max<long long>(a, 0);
    b = std::min<long long>(b, width - 1);
    for (long long ax = a; ax <= b; ++ax) {
        const int x = static_cast<int>(ax);
        const std::uint8_t c = !use_fill ? color_ : fill_paint();
        plot_abs(x, ay, c, WriteMode::Copy);
    }
}

void Screen::bar(int x1, int y1, int x2, int y2) {
    // Rows are limited to one beyond the screen on either side, and hspan discards those two. Both
    // corners belong to the bar, so bar(0, 0, 2, 1) covers 3 x 2 pixels.
    const int top = std::max(std::min(y1, y2), -viewport_.y1 - 1);
    const int bottom = std::min(std::max(y1, y2), height - viewport_.y1);
    for (int y = top; y <= bottom; ++y) hspan(y, x1, x2, true);
}

void Screen::clear_viewport() {
    // The empty pattern makes fill_paint return the background colour, so bar can do the clearing.
    // Pattern and clip flag are borrowed only for the call and must both be put back.
    const FillPattern saved = fill_pattern_;
    fill_pattern_ = FillPattern::Empty;
    const bool clip = viewport_.clip;
    viewport_.clip = true;
    bar(0, 0, viewport_.x2 - viewport_.x1, viewport_.y2 - viewport_.y1);
    viewport_.clip = clip;
    fill_pattern_ = saved;
}

void Screen::fill_poly(const std::vector<Point>& points) {
    if (points.empty()) return;
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    top = std::max(top, -viewport_.y1);
    bottom = std::min(bottom, height - 1 - viewport_.y1);
    std::vector<double> xs;
    const std::size_t n = points.size();
    for (int y = top; y <= bottom; ++y) {
        xs.clear();
        // Scanning through pixel centres means that no vertex, having whole coordinates, lies on
        // the scan line. Each edge is then clearly crossed or not, the crossings come in pairs,
        // and horizontal edges drop out before the division.
        const double yc = y + 0.5;
        for (std::size_t i = 0; i < n; ++i) {
            const Point a = points[i], b = points[(i + 1) % n];
            if ((a.y <= yc) == (b.y <= yc)) continue;
            xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // A pixel is filled when its centre lies between the two crossings. For crossings at 0
            // and 4 that is pixels 0 to 3; column 4 is covered by the outline drawn afterwards.
            const long long l = std::llround(std::ceil(xs[i] - 0.5)),
                            r = std::llround(std::floor(xs[i + 1] - 0.5));
            if (l <= r)
                hspan(y, static_cast<int>(std::max<long long>(l, -100000)),
                      static_cast<int>(std::min<long long>(r, 100000)), true);
        }
    }
    // The outline comes last so that the fill does not cover it. The index wraps round to join the
    // last point to the first, and it follows the line colour, style and write mode.
    for (std::size_t i = 0; i < n; ++i)
        line(points[i].x, points[i].y, points[(i + 1) % n].x, points[(i + 1) % n].y);
}

void Screen::flood_fill(int x, int y, std::uint8_t border) {
    const int sx = viewport_.x1 + x, sy = viewport_.y1 + y;
    // A start that is out of sight or already on the border colour fills nothing.
    if (!visible(sx, sy) || (get_pixel(x, y) & 15) == (border & 15)) return;
    // Painted pixels need a mark of their own: their new colour is usually not the border colour,
    // so judged by colour alone they would count as open again and the fill would not end.
    std::vector<std::uint8_t> seen(pixels_.size(), 0);
    std::vector<Point> stack{{sx, sy}};
    const auto open = [&](int ax, int ay) {
        return visible(ax, ay) && !seen[static_cast<std::size_t>(ay) * width + ax] &&
               pixels_[static_cast<std::size_t>(ay) * width + ax] != (border & 15);
    };
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        // The same pixel can be pushed from several neighbours, and an earlier run may have filled
        // it since.
        if (!open(p.x, p.y)) continue;
        // The whole run is measured before any of it is painted; the pixels above and below are
        // then queued as starts for further runs.
        int l = p.x, r = p.x;
        while (open(l - 1, p.y)) --l;
        while (open(r + 1, p.y)) ++r;
        for (int ax = l; ax <= r; ++ax) {
            seen[static_cast<std::size_t>(p.y) * width + ax] = 1;
            plot_abs(ax, p.y, fill_paint(), WriteMode::Copy);
            for (int ny : {p.y - 1, p.y + 1})
                if (open(ax, ny)) stack.push_back({ax, ny});
        }
    }
}

// ---------------------------------------------------------------- curves

void Screen::circle(int x, int y, int radius) { arc(x, y, 0, 360, radius); }

void Screen::arc(int x, int y, int start_angle, int end_angle, int radius) {
    radius = std::clamp(radius, 0, max_radius);
    std::vector<Point> all;
    if (thickness_ == 3) {
        // Every pixel whose distance from the centre rounds to radius - 1, radius or radius + 1: the
        // rings of three thin circles would leave pixels between them unset. Rows and columns off
        // the screen are skipped, so a huge radius costs no more than the screen.
        const double inner = std::max(radius - 1.5, 0.0), outer = radius + 1.5;
        const int reach = radius + 1;
        const int top = std::max(-reach, -viewport_.y1 - y),
                  bottom = std::min(reach, height - 1 - viewport_.y1 - y);
        const int left = std::max(-reach, -viewport_.x1 - x),
                  right = std::min(reach, width - 1 - viewport_.x1 - x);
        for (int dy = top; dy <= bottom; ++dy) {
            // span and hole are half the widths of the outer and inner circle on this row, so only
            // columns near the ring are visited. For radius 10 on the middle row, columns 7 to 12
            // are tried on the right and 9, 10 and 11 pass the distance test.
            const double span = std::sqrt(std::max(0.0, outer * outer - double(dy) * dy));
            const double hole =
                inner * inner > double(dy) * dy ? std::sqrt(inner * inner - double(dy) * dy) : 0;
            for (int side : {-1, 1}) {
                const int from =
                    side < 0 ? std::max(left, -int(std::ceil(span))) : std::max(left, int(hole) - 1);
                const int to =
                    side < 0 ? std::min(right, 1 - int(hole)) : std::min(right, int(std::ceil(span)));
                for (int dx = from; dx <= to; ++dx) {
                    // The two column ranges can overlap around the centre. The left pass takes
                    // only negative dx and the right pass the rest, so a pixel is collected once
                    // and survives XOR.
                    if ((side < 0) != (dx < 0)) continue;
                    const double d = std::hypot(dx, dy);
                    if (d >= inner && d < outer && angle_in(screen_angle(dx, dy), start_angle, end_angle))
                        all.push_back({dx, dy});
                }
            }
        }
    } else {
        for (const Point& p : circle_points(radius))
            if (angle_in(screen_angle(p.x, p.y), start_angle, end_angle)) all.push_back(p);
    }
    for (const Point& p : all) plot(x + p.x, y + p.y);
}

void Screen::pie_slice(int x, int y, int start_angle, int end_angle, int radius) {
    radius = std::clamp(radius, 0, max_radius);
    // The whole pie covers what a filled circle of the radius covers.
    const std::vector<int> half = half_widths(radius, radius);
    const auto inside = [&](long long dx, long long dy) {
        // The row test must come first, because half has no entries for rows that far out.
        if (std::llabs(dy) > radius || std::llabs(dx) > half[static_cast<std::size_t>(std::llabs(dy))])
            return false;
        // The centre has no direction of its own, so it belongs to the slice whatever the angles
        // are.
        return (dx == 0 && dy == 0) || angle_in(screen_angle(double(dx), double(dy)), start_angle, end_angle);
    };
    // The outline is every pixel of the slice that has a neighbour outside it, so it is closed
    // along the arc and both radii alike, and the fill inside never touches what lies around it.
    const int top = std::max(y - radius, -viewport_.y1),
              bottom = std::min(y + radius, height - 1 - viewport_.y1);
    const int left = std::max(x - radius, -viewport_.x1),
              right = std::min(x + radius, width - 1 - viewport_.x1);
    for (int py = top; py <= bottom; ++py)
        for (int px = left; px <= right; ++px) {
            const long long dx = px - x, dy = py - y;
            if (!inside(dx, dy)) continue;
            // Neighbours are judged by the slice's shape and not by the screen, so a slice cut off
            // by the screen's edge gets no outline there. The fill is copied, while the outline
            // obeys the write mode.
            if (inside(dx + 1, dy) && inside(dx - 1, dy) && inside(dx, dy + 1) && inside(dx, dy - 1))
                plot_abs(viewport_.x1 + px, viewport_.y1 + py, fill_paint(), WriteMode::Copy);
            else
                plot(px, py);
        }
}

void Screen::fill_ellipse(int x, int y, int rx, int ry) {
    rx = std::clamp(rx, 0, max_radius);
    ry = std::clamp(ry, 0, max_radius);
    const std::vector<int> half = half_widths(rx, ry);
    // The outline is every pixel of the ellipse that has a neighbour outside it: on each row the
    // pixels from the end of the row nearer the top or bottom out to the row's own end. So it is
    // closed, and the fill inside never touches what lies around the ellipse.
    const int top = std::max(y - ry, -viewport_.y1), bottom = std::min(y + ry, height - 1 - viewport_.y1);
    for (int py = top; py <= bottom; ++py) {
        const auto dy = static_cast<std::size_t>(std::abs(py - y));
        // For rx = ry = 2 the half widths are 2, 2, 1, -1. The middle row has outer 2 and inner 2,
        // so it fills three pixels between two outline pixels; the top row has outer 1 and inner
        // 0, so all three of its pixels are outline.
        const int outer = half[dy], inner = std::min(outer, half[dy + 1] + 1);
        // hspan puts its ends in order, so with inner at 0 it would paint from x - 1 to x + 1
        // instead of nothing.
        if (inner > 0) hspan(py, x - inner + 1, x + inner - 1, true);
        for (int dx = std::max(inner, 0); dx <= outer; ++dx) {
            plot(x + dx, py);
            // The middle column is its own mirror image and must not be plotted twice in XOR mode.
            if (dx != 0) plot(x - dx, py);
        }
    }
}

// ---------------------------------------------------------------- images

Image Screen::get_image(int x1, int y1, int x2, int y2) const {
    Image img;
    // Bounds the size of the image whatever corners are asked for. Both corners are included, and
    // parts off the screen are stored as 0.
    x1 = std::clamp(x1, -width, 2 * width), x2 = std::clamp(x2, -width, 2 * width);
    y1 = std::clamp(y1, -height, 2 * height), y2 = std::clamp(y2, -height, 2 * height);
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    img.width = x2 - x1 + 1;
    img.height = y2 - y1 + 1;
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.pixels[static_cast<std::size_t>(y) * img.width + x] = get_pixel(x1 + x, y1 + y);
    return img;
}

void Screen::put_image(int x, int y, const Image& image, PutOp op) {
    for (int iy = 0; iy < image.height; ++iy) {
        // Pixels go straight into the buffer here: the image is cut at the screen's edges, and the
        // viewport supplies only the origin. The image must hold width * height pixels.
        const long long ay = static_cast<long long>(viewport_.y1) + y + iy;
        if (ay < 0 || ay >= height) continue;
        for (int ix = 0; ix < image.width; ++ix) {
            const long long ax = static_cast<long long>(viewport_.x1) + x + ix;
            if (ax < 0 || ax >= width) continue;
            std::uint8_t& p = pixels_[static_cast<std::size_t>(ay) * width + static_cast<std::size_t>(ax)];
            const std::uint8_t v = image.pixels[static_cast<std::size_t>(iy) * image.width + ix];
            switch (op) {
                case PutOp::Copy:
                    p = v;
                    break;
                case PutOp::Xor:
                    p = (p ^ v) & 15;
                    break;
                case PutOp::Or:
                    p = (p | v) & 15;
                    break;
                case PutOp::And:
                    p = (p & v) & 15;
                    break;
                case PutOp::Not:
                    // Not ignores what is on the screen and stores the complement of the image: 5
                    // becomes 10.
                    p = (~v) & 15;
                    break;
            }
        }
    }
    ++generation_;
}

// ---------------------------------------------------------------- text

namespace {

/// Maps a point of horizontal text (along, down) to the screen for the text direction.
struct TextFrame {
    int x, y, length;
    bool vertical;
    Point at(int along, int down) const {
        // Vertical text starts at the bottom of its box and runs up, with x, y still the top left
        // corner. With length 16, along = 0 lands on y + 15 and along = 15 on y.
        return vertical ? Point{x + down, y + length - 1 - along} : Point{x + along, y + down};
    }
};

}  // namespace

int Screen::text_width(std::string_view text) const {
    if (text_.font == Font::Default) return 8 * std::max(text_.size, 1) * static_cast<int>(text.size());
    long long units = 0;
    for (unsigned char c : text) units += stroke_glyph(c).advance;
    // A plain size is in quarters, so size 4 draws the stroked font at its natural scale.
    const auto [mult, div] =
        text_.size == 0 ? std::pair{text_.mult_x, text_.div_x} : std::pair{text_.size, 4};
    // Divides once after adding up all the advances, so the loss from rounding down stays below
    // one pixel for the whole text.
    return static_cast<int>(units * mult / (div * stroke_units_per_pixel));
}

void Screen::out_text_xy(int x, int y, std::string_view text) {
    const bool vertical = text_.direction == TextDirection::Vertical;
    const TextFrame frame{x, y, text_width(text), vertical};
    if (text_.font == Font::Default) {
        const int s = std::max(text_.size, 1);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto& rows = glyph8x8(static_cast<unsigned char>(text[i]));
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 8; ++col) {
                    // The top bit of a row is its leftmost column. Clear bits are skipped, which
                    // leaves the background showing through.
                    if (!(rows[row] & (0x80 >> col))) continue;
                    for (int dy = 0; dy < s; ++dy)
                        for (int dx = 0; dx < s; ++dx) {
                            const Point p =
                                frame.at(static_cast<int>(i) * 8 * s + col * s + dx, row * s + dy);
                            plot_abs(viewport_.x1 + p.x, viewport_.y1 + p.y, color_, WriteMode::Copy);
                        }
                }
        }
        return;
    }
    const int mx = text_.size == 0 ? text_.mult_x : text_.size, dx = text_.size == 0 ? text_.div_x : 4;
    const int my = text_.size == 0 ? text_.mult_y : text_.size, dy = text_.size == 0 ? text_.div_y : 4;
    // Rounds a position measured from the start of the text, pen included, so rounding errors do
    // not build up from glyph to glyph.
    const auto px = [&](long long units) {
        return static_cast<int>(
            std::llround(static_cast<double>(units) * mx / (dx * stroke_units_per_pixel)));
    };
    const auto py = [&](long long units) {
        return static_cast<int>(
            std::llround(static_cast<double>(units) * my / (dy * stroke_units_per_pixel)));
    };
    // thin_line takes its write mode from the member, and strokes that meet in XOR mode would
    // erase their shared pixels. The caller's settings are restored at the end.
    const WriteMode saved_mode = write_mode_;
    const LineStyle saved_style = line_style_;
    const int saved_thickness = thickness_;
    write_mode_ = WriteMode::Copy;
    line_style_ = LineStyle::Solid;
    thickness_ = 1;
    long long pen = 0;
    for (unsigned char c : text) {
        const StrokeGlyph& g = stroke_glyph(c);
        Point last{};
        for (const StrokePoint& sp : g.path) {
            const Point p = frame.at(px(pen + sp.x), py(sp.y));
            // A point with the pen up only moves. A path has to begin with one, since last starts
            // at 0, 0 and not at the glyph.
            if (sp.pen_down) thin_line(last.x, last.y, p.x, p.y, false);
            last = p;
        }
        pen += g.advance;
    }
    write_mode_ = saved_mode;
    line_style_ = saved_style;
    thickness_ = saved_thickness;
}

// ---------------------------------------------------------------- display

void Screen::to_rgb(std::vector<std::uint8_t>& out) const {
    out.resize(pixels_.size() * 3);
    // Each colour's three bytes are made once a line, not once a pixel: a working loop shows its
    // frames in the middle of its work.
    using Bytes = std::array<std::uint8_t, 3>;
    const auto bytes = [](Rgb c) {
        // Stretches 6 bits to 8 so that full intensity stays full: 21 becomes 85, 42 becomes 170
        // and 63 becomes 255.
        const auto scale = [](std::uint8_t v) { return static_cast<std::uint8_t>((v & 63) * 255 / 63); };
        return Bytes{scale(c.r), scale(c.g), scale(c.b)};
    };
    std::array<Bytes, 16> colours{};
    for (int i = 0; i < 16; ++i) colours[i] = bytes(dac_[palette_[i]]);
    const std::uint8_t* in = pixels_.data();
    std::uint8_t* o = out.data();
    for (int y = 0; y < height; ++y) {
        // Each line starts from a fresh copy, so a raster value applies to its own line and does
        // not carry over to the next.
        std::array<Bytes, 16> line = colours;
        const int k = y - raster_first_;
        if (raster_reg_ >= 0 && k >= 0 && k < static_cast<int>(raster_.size()))
            for (int i = 0; i < 16; ++i)
                if (palette_[i] == raster_reg_) line[i] = bytes(raster_[k]);
        for (int x = 0; x < width; ++x, o += 3) std::memcpy(o, line[*in++ & 15].data(), 3);
    }
}

}  // namespace quorla
