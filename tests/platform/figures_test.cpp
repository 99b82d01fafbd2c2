// The figures of the screen: outlines are closed, fills stay inside them, and thick figures have no
// holes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/screen.h"

namespace quorla {
namespace {

constexpr std::uint8_t kBack = 3, kFill = 9, kRim = 14;

/// A screen in the background colour, drawing the rim colour over the fill colour.
Screen blank() {
    Screen s;
    s.set_fill_style(FillPattern::Solid, kBack);
    s.bar(0, 0, Screen::max_x, Screen::max_y);
    s.set_color(kRim);
    s.set_fill_style(FillPattern::Solid, kFill);
    return s;
}

std::uint8_t at(const Screen& s, int x, int y) { return s.get_pixel(x, y); }

/// Fill pixels that touch the background side by side or above and below: the gaps in the rim.
int leaks(const Screen& s) {
    int n = 0;
    for (int y = 1; y < Screen::max_y; ++y)
        for (int x = 1; x < Screen::max_x; ++x)
            if (at(s, x, y) == kFill)
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    n += at(s, x + dx, y + dy) == kBack;
    return n;
}

int count(const Screen& s, std::uint8_t c) {
    int n = 0;
    for (std::uint8_t p : s.pixels()) n += p == c;
    return n;
}

/// True when the picture is the same mirrored about the column cx and about the row cy.
bool symmetric(const Screen& s, int cx, int cy, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const std::uint8_t p = at(s, cx + dx, cy + dy);
            if (p != at(s, cx - dx, cy + dy) || p != at(s, cx + dx, cy - dy)) return false;
        }
    return true;
}

TEST(Figures, FilledEllipsesHaveClosedOutlines) {
    // The places of the three zooms (14, 7, 2), odd and even radii, flat and tall ones, lines.
    const std::pair<int, int> radii[] = {{14, 14}, {7, 7},  {2, 2},  {1, 1}, {0, 0}, {3, 2},   {10, 4},
                                         {4, 10},  {15, 8}, {8, 15}, {0, 5}, {5, 0}, {40, 33}, {1, 6}};
    for (const auto& [rx, ry] : radii)
        for (const WriteMode mode : {WriteMode::Copy, WriteMode::Xor}) {
            SCOPED_TRACE(testing::Message() << rx << " x " << ry << (mode == WriteMode::Xor ? " xor" : ""));
            Screen s = blank();
            // In XOR mode a rim pixel drawn twice would fall back to the background.
            s.set_color(mode == WriteMode::Xor ? (kRim ^ kBack) : kRim);
            s.set_write_mode(mode);
            s.fill_ellipse(200, 150, rx, ry);
            EXPECT_EQ(leaks(s), 0);
            EXPECT_TRUE(symmetric(s, 200, 150, std::max(rx, ry) + 2));
            // The figure spans its radii exactly.
            EXPECT_EQ(at(s, 200 + rx, 150), kRim);
            EXPECT_EQ(at(s, 200, 150 - ry), kRim);
            EXPECT_EQ(at(s, 200 + rx + 1, 150), kBack);
            EXPECT_EQ(at(s, 200, 150 - ry - 1), kBack);
            if (rx >= 2 && ry >= 2) {
                EXPECT_EQ(at(s, 200, 150), kFill);
            }
            // A thin rim: no more pixels than a staircase around the ellipse's box.
            EXPECT_LE(count(s, kRim), 4 * (rx + ry) + 4);
        }
}

TEST(Figures, PiesAreClosedAtEveryAngle) {
    const std::pair<int, int> angles[] = {{0, 360},  {0, 90},    {90, 360},  {45, 300}, {0, 1},
                                          {10, 200}, {270, 360}, {123, 124}, {300, 420}};
    for (int r : {2, 3, 5, 8, 14, 21})
        for (const auto& [from, to] : angles) {
            SCOPED_TRACE(testing::Message() << "radius " << r << ", " << from << " to " << to);
            Screen s = blank();
            s.pie_slice(300, 200, from, to, r);
            EXPECT_EQ(leaks(s), 0);
        }
}

TEST(Figures, ThinCirclesAreClosedAndThickOnesWhole) {
    for (int r : {1, 2, 5, 9, 14, 30, 101}) {
        SCOPED_TRACE(testing::Message() << "radius " << r);
        Screen thin = blank();
        thin.circle(320, 240, r);
        // What lies inside cannot be reached from outside through the circle.
        thin.flood_fill(0, 0, kRim);
        EXPECT_EQ(at(thin, 320, 240), kBack);

        Screen thick = blank();
        thick.set_line_style(LineStyle::Solid, 0xFFFF, 3);
        thick.circle(320, 240, r);
        int holes = 0, stray = 0;
        for (int dy = -r - 3; dy <= r + 3; ++dy)
            for (int dx = -r - 3; dx <= r + 3; ++dx) {
                const double d = std::hypot(dx, dy);
                const bool set = at(thick, 320 + dx, 240 + dy) == kRim;
                holes += std::fabs(d - r) <= 1.0 && !set;
                stray += std::fabs(d - r) >= 2.0 && set;
            }
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(stray, 0);
    }
}

TEST(Figures, RectanglesHaveAllTheirCorners) {
    // In XOR mode every pixel of the outline changes once: none is drawn twice and put back.
    for (const auto& [w, h] : {std::pair{10, 6}, {1, 1}, {0, 4}, {5, 0}, {2, 9}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        Screen s = blank();
        s.set_write_mode(WriteMode::Xor);
        s.set_color(kRim ^ kBack);
        s.rectangle(100 + w, 100 + h, 100, 100);  // corners in either order
        int outline = 0;
        for (int y = 99; y <= 101 + h; ++y)
            for (int x = 99; x <= 101 + w; ++x) {
                const bool edge = x >= 100 && x <= 100 + w && y >= 100 && y <= 100 + h &&
                                  (x == 100 || x == 100 + w || y == 100 || y == 100 + h);
                EXPECT_EQ(at(s, x, y), edge ? kRim : kBack) << x << ", " << y;
                outline += edge;
            }
        EXPECT_EQ(count(s, kRim), outline);
    }
    // A thick outline is three pixels wide all round, its corners square.
    Screen s = blank();
    s.set_line_style(LineStyle::Solid, 0xFFFF, 3);
    s.rectangle(100, 100, 120, 110);
    for (int y = 97; y <= 113; ++y)
        for (int x = 97; x <= 123; ++x) {
            const bool band =
                x >= 99 && x <= 121 && y >= 99 && y <= 111 && !(x >= 102 && x <= 118 && y >= 102 && y <= 108);
            EXPECT_EQ(at(s, x, y), band ? kRim : kBack) << x << ", " << y;
        }
}

}  // namespace
}  // namespace quorla
