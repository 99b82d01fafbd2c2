#include "toolkit/plots.h"

#include <cmath>
#include <limits>

#include "toolkit/textout.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace quorla {
namespace {

TEST(AutoscaleTest, RoundsTheAxisUp) {
    struct Case {
        double max;
        double want_max;
        int want_steps;
    };
    const Case cases[] = {{7.3, 8, 8},   {0.35, 0.4, 8}, {12, 20, 10},    {100, 100, 10},
                          {9.5, 10, 10}, {3, 3, 6},      {0.05, 0.05, 5}, {1, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        double min = -5, max = c.max;
        int steps = 0;
        autoscale(min, max, steps);
        EXPECT_NEAR(max, c.want_max, 1e-12);
        EXPECT_EQ(steps, c.want_steps);
        EXPECT_EQ(min, 0);
    }
    for (double bad :
         {-3.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        double min = -5, max = bad;
        int steps = 0;
        autoscale(min, max, steps);
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 1);
        EXPECT_EQ(steps, 10);
    }
    double min = -5, max = 0;
    int steps = 3;
    autoscale(min, max, steps);
    EXPECT_EQ(min, -5);  // a maximum of 0 leaves the minimum
    EXPECT_EQ(max, 1);
}

struct PlotsTest : ToolkitTest {
    CurveStore cs;
    void SetUp() override {
        ToolkitTest::SetUp();
        tk.screen.set_full_viewport();
        tk.screen.set_fill_style(FillPattern::Solid, 7);
        tk.screen.bar(0, 0, 639, 479);
    }
};

TEST_F(PlotsTest, CurveSkipsPointsWithoutValue) {
    // Five points 0..4 on a 0..4 by 0..4 axis, 100 pixels a unit; the third has no value.
    const float values[] = {1, 2, -1, 3, 2};
    for (int i = 1; i <= 5; ++i) cs.curve[static_cast<std::size_t>(i)][1] = values[i - 1];
    cs.curvepoints[1] = 5;
    cs.curveminx[1] = 0;
    cs.curvemaxx[1] = 4;
    cs.curvecol[1] = 4;
    plot2(tk, cs, 100, 50, 400, 400, {0, 4, 4, "x"}, {0, 4, 4, "y"}, 1, false);
    EXPECT_EQ(at(100 + 2, 350), 4);  // the circle of point 1 at (100, 350)
    EXPECT_EQ(at(150, 300), 4);      // the line from point 1 to point 2
    EXPECT_EQ(at(300, 240), 7);      // nothing at point 3, nor a line to it
    EXPECT_EQ(at(250, 400), 7);
    EXPECT_EQ(at(450, 200), 4);      // the line from point 4 to point 5
    EXPECT_EQ(at(500 + 2, 250), 4);  // the last point's marker
}

TEST_F(PlotsTest, CumulativeHistogramEndsAtTheTop) {
    for (int i = 1; i <= 4; ++i) cs.curve[static_cast<std::size_t>(i)][1] = 0.25f;
    cs.curvepoints[1] = 4;
    cs.curvemaxx[1] = 3;
    cs.curvecol[1] = 1;
    plot2(tk, cs, 100, 50, 300, 200, {0, 3, 3, ""}, {0, 1, 10, ""}, 1, true);
    EXPECT_EQ(at(400 + 2, 50), 1);  // the last point's circle on the top edge
}

TEST_F(PlotsTest, BarsFromZero) {
    cs.curve[1][1] = 2;
    cs.curve[2][1] = 1;
    cs.curve[3][1] = -1;  // an undefined measure: no bar, only its value
    cs.curvecol = {0, 4, 1, 2};
    plotb(tk, cs, 100, 50, 300, 200, {1, 3, 3, "bar"}, {0, 2, 4, "value"}, 3);
    EXPECT_EQ(count(101, 200, 199, 248, 4), 99 * 49);  // bar 1 fills its column but one pixel ...
    EXPECT_EQ(at(150, 51), 4);                         // ... h - 2 pixels high
    EXPECT_NE(at(150, 50), 4);
    EXPECT_EQ(count(201, 200, 299, 248, 1), 99 * 49);  // bar 2: half as high
    EXPECT_EQ(at(250, 150), 1);
    EXPECT_NE(at(250, 149), 1);
    EXPECT_EQ(count(301, 50, 399, 251, 2), 0);
    EXPECT_GT(count(301, 50, 399, 150, tk.colours.cedge1), 0);                  // its value written
    EXPECT_EQ(count(100, 251, 400, 479, 4) + count(100, 251, 400, 479, 1), 0);  // nothing below the frame
}

TEST_F(PlotsTest, AnyDataDrawsWithinTheArea) {
    for (int i = 1; i <= 51; ++i)
        for (int k = 1; k <= 51; ++k)
            cs.curve[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
                static_cast<float>(i * k % 7);
    cs.curvepoints[1] = 3;
    const Axis zero{0, 0, 0, "a label far longer than the axis it stands beside"};
    plot2(tk, cs, 100, 50, 300, 200, zero, zero, 1, false);
    plotb(tk, cs, 100, 50, 300, 200, zero, {0, -1, 0, ""}, 10);
    plot3(tk, cs, 100, 50, 300, 200, zero, zero, zero, false, 1);
    plot3(tk, cs, 100, 50, 300, 200, {0, 10, 60, ""}, {0, 10, 60, ""}, {0, 7, 7, ""}, true, 1);
    SUCCEED();
}

TEST_F(PlotsTest, SurfaceLeavesOutPointsWithoutValueAndLabelsItsRange) {
    // A 4 by 4 grid in the Experiment dialog's place, (25, 31), 225 by 182: W 150, H 120, W2 75, H2 60.
    // The far right corner has no value, as after a broken Solve.
    for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 4; ++k)
            cs.curve[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] =
                0.01f * static_cast<float>(j + k) / 2;
    cs.curve[4][1] = -1;
    const int x = 25, y = 31, W = 150, H = 120, H2 = 60;
    plot3(tk, cs, x, y, 225, 182, {0, 1, 3, ""}, {0.5, 12.5, 3, ""}, {0, 0.05, 5, "LossProbability"}, false,
          1);
    // Nothing falls below the box and its labels.
    EXPECT_EQ(count(0, y + H + H2 + 12, 639, 479, 7), 640 * (479 - (y + H + H2 + 12) + 1));
    // The maximum of the value axis and of the across axis read 0.05 and 12.5, and the long label of the
    // value axis stays off the maximum.
    const auto region = [&](int x1, int y1, int x2, int y2) {
        std::vector<std::uint8_t> v;
        for (int py = y1; py <= y2; ++py)
            for (int px = x1; px <= x2; ++px) v.push_back(at(px, py));
        return v;
    };
    const int zx = x - 18, zy = y + H2 - 1, ax = x + W - 23, ay = y + H + H2 + 3;
    const auto zmax = region(zx, zy, zx + 12, zy + 23), amax = region(ax, ay, ax + 23, ay + 8);
    tk.screen.set_fill_style(FillPattern::Solid, tk.colours.cwindow);
    tk.screen.bar(zx, zy, zx + 12, zy + 23);
    tk.screen.bar(ax, ay, ax + 23, ay + 8);
    tk.screen.set_text_style(Font::Small, TextDirection::Vertical, 0);
    outstr(tk, x - 16, zy, "0.05", tk.colours.cframe, no_bar);
    tk.screen.set_text_style(Font::Small, TextDirection::Horizontal, 0);
    outstr(tk, ax, y + H + H2 + 1, "12.5", tk.colours.cframe, no_bar);
    EXPECT_EQ(zmax, region(zx, zy, zx + 12, zy + 23));
    EXPECT_EQ(amax, region(ax, ay, ax + 23, ay + 8));
}

TEST_F(PlotsTest, AxisTextsShowSinglesAsTyped) {
    // An experiment's range of 0.7 to 2.3 comes as Singles: the axis reads 0.7 and 2.3, not 0.699 and
    // 2.29.
    const int x = 100, y = 50, w = 300, h = 200;
    cs.curvepoints[1] = 2;
    cs.curve[1][1] = cs.curve[2][1] = -1;  // a curve without values, which draws nothing
    plot2(tk, cs, x, y, w, h, {0.7f, 2.3f, 4, ""}, {0, 1, 4, ""}, 1, false);
    std::vector<std::uint8_t> drawn, wanted;
    const auto texts = [&](std::vector<std::uint8_t>& out) {
        for (int py = y + h + 3; py <= y + h + 11; ++py)
            for (int px : {x + 1, x + w - 17})
                for (int dx = 0; dx < 18; ++dx) out.push_back(at(px + dx, py));
    };
    texts(drawn);
    tk.screen.set_fill_style(FillPattern::Solid, tk.colours.cwindow);
    tk.screen.bar(x + 1, y + h + 3, x + w + 1, y + h + 11);
    tk.screen.set_text_style(Font::Small, TextDirection::Horizontal, 0);
    outstr(tk, x + 1, y + h + 1, "0.7", tk.colours.cframe, no_bar);
    outstr(tk, x + w - 17, y + h + 1, "2.3", tk.colours.cframe, no_bar);
    texts(wanted);
    EXPECT_EQ(drawn, wanted);
}

TEST_F(PlotsTest, MarkersOfEveryKind) {
    for (int kind = 1; kind <= 12; ++kind) dot(tk, 20 * kind, 20, kind, 0);
    for (int kind = 1; kind <= 12; ++kind)
        EXPECT_GT(count(20 * kind - 3, 17, 20 * kind + 3, 23, 0), 3) << kind;
    dot(tk, 300, 20, 13, 0);
    EXPECT_EQ(count(296, 16, 304, 24, 0), 0);
}

}  // namespace
}  // namespace quorla
