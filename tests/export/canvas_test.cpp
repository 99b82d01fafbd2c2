// The primitives of each format family, held against the figures worked out by hand.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "export/canvases.h"

namespace quorla {
namespace {

/// Box 3..17 by 3..10: `expscale` 10000 / 14 = 714.2857.
DrawingSetup wide_setup(ExportFormat format) {
    // The members run x from, x to, y from, y to. The longer side, 14 wide, fills the 10000 units,
    // so the 7 of height take only 5000. A scale that is no whole number makes the rounding of
    // each format visible.
    const BoundingBox box{3, 17, 3, 10};
    return {format, box, fit_scale(box), "net.pel", false, {}};
}

/// Box 0..20 by 0..20 with `expscale` 500 exactly.
DrawingSetup setup_500(ExportFormat format) {
    // 10000 / 20 gives 500, so expected figures come out whole: a point (x, y) lands at x * 500
    // and (20 - y) * 500.
    const BoundingBox box{0, 20, 0, 20};
    return {format, box, fit_scale(box), "net.pel", false, {}};
}

// Runs one or more primitives on a fresh canvas and returns just what they wrote. The exact
// comparisons below therefore also fail if making a canvas starts to write a header of its own.
std::string draw(const DrawingSetup& setup, const std::function<void(Canvas&)>& what) {
    StringSink sink;
    ExportText out(sink);
    what(*make_canvas(out, setup));
    // The text is taken from the sink only after finish() has ended the output and reported that
    // it succeeded.
    EXPECT_TRUE(out.finish());
    return sink.text;
}

// DXF is a run of pairs, a group code on one line and its value on the next, so the items must
// come in twos: "0", "LINE" opens an entity and "8", "0" puts it on layer 0.
std::string dxf_lines(std::initializer_list<const char*> items) {
    std::string s;
    for (const char* i : items) s.append(i).append("\r\n");
    return s;
}

TEST(Canvas, LineInEveryFamily) {
    // Worked through: x is (5 - 3) * 714.2857 = 1428.571 and y is (10 - 5) * 714.2857 = 3571.429,
    // since y is turned to count upwards from the bottom of the box.
    const auto line = [](Canvas& c) { c.line({5, 5}, {15, 5}); };
    // HPGL keeps one decimal and cuts the rest off: 1428.57 becomes 1428.5, not 1428.6.
    EXPECT_EQ(draw(wide_setup(ExportFormat::Hpgl), line), "PU1428.5,3571.4PD8571.4,3571.4\r\n");
    EXPECT_EQ(draw(wide_setup(ExportFormat::Pcl5), line), "PU1428.5,3571.4PD8571.4,3571.4\r\n");
    // Two decimals here, and rounded: 8571.4286 becomes 8571.43.
    EXPECT_EQ(draw(wide_setup(ExportFormat::PostScript), line), "1428.57 3571.43 b 8571.43 3571.43 l\r\n");
    // The control point repeats the end point, which makes the curve a straight line.
    EXPECT_EQ(draw(wide_setup(ExportFormat::Latex), line),
              "\\bezier{50}(1428.57,3571.43)(8571.43,3571.43)(8571.43,3571.43)\r\n");
    // DXF keeps the model's own units: the box is moved to the origin and y turned, but nothing is
    // multiplied by the scale. x 5 and 15 become 2 and 12.
    EXPECT_EQ(draw(wide_setup(ExportFormat::Dxf), line),
              dxf_lines({"0", "LINE", "8", "0", "10", "2", "20", "5", "11", "12", "21", "5"}));
}

TEST(Canvas, CirclesTakeTheScaledRadiusAndLatexTheDiameter) {
    // The centre (2, 4) goes to 1000 and (20 - 4) * 500 = 8000, the radius to 0.25 * 500 = 125.
    const auto circle = [](Canvas& c) { c.circle({2, 4}, 0.25); };
    const auto disc = [](Canvas& c) { c.disc({2, 4}, 0.25); };
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl), circle), "PU1000,8000CI125\r\n");
    // A disc is a filled wedge that starts at 0 and sweeps the full 360 degrees.
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl), disc), "PU1000,8000WG125,0,360\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::PostScript), circle), "1000.00 8000.00 125.00 0 360 c\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::PostScript), disc), "1000.00 8000.00 125.00 0 360 p\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::Latex), circle), "\\put(1000.00,8000.00){\\circle{250.00}}\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::Latex), disc), "\\put(1000.00,8000.00){\\circle*{250.00}}\r\n");
    const std::string entity = dxf_lines({"0", "CIRCLE", "8", "0", "10", "2", "20", "16", "40", "0.25"});
    EXPECT_EQ(draw(setup_500(ExportFormat::Dxf), circle), entity);
    EXPECT_EQ(draw(setup_500(ExportFormat::Dxf), disc), entity);  // DXF gets no fill
}

TEST(Canvas, RectanglesOutlinedAndFilled) {
    const auto frame = [](Canvas& c) { c.frame({1, 2}, {3, 6}); };
    const auto box = [](Canvas& c) { c.box({1, 2}, {3, 6}); };
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl2), frame), "PU500,9000EA1500,7000\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl2), box), "PU500,9000RA1500,7000\r\n");
    // Outline and filled box share the same four corners and differ only in the operator after the
    // last one.
    EXPECT_EQ(draw(setup_500(ExportFormat::Eps), frame),
              "500.00 9000.00 b 1500.00 9000.00 n 1500.00 7000.00 n 500.00 7000.00 r\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::Eps), box),
              "500.00 9000.00 b 1500.00 9000.00 n 1500.00 7000.00 n 500.00 7000.00 m\r\n");
    // LaTeX places a box by its lower left corner and gives width and height, so y is 7000, the
    // smaller of the two, and not the 9000 of the first corner passed in.
    const std::string put = "\\put(500.00,7000.00){\\framebox(1000.00,2000.00){}}\r\n";
    EXPECT_EQ(draw(setup_500(ExportFormat::Latex), frame), put);
    EXPECT_EQ(draw(setup_500(ExportFormat::Latex), box), put);  // LaTeX gets no fill
    // Flag 66 announces the vertices and flag 70 closes the outline, so the first corner is not
    // repeated; SEQEND must end the list.
    EXPECT_EQ(draw(setup_500(ExportFormat::Dxf), frame),
              dxf_lines({"0", "POLYLINE", "8", "0", "66", "1", "70", "1",   //
                         "0", "VERTEX",   "8", "0", "10", "1", "20", "18",  //
                         "0", "VERTEX",   "8", "0", "10", "3", "20", "18",  //
                         "0", "VERTEX",   "8", "0", "10", "3", "20", "14",  //
                         "0", "VERTEX",   "8", "0", "10", "1", "20", "14", "0", "SEQEND"}));
    // The corners of a SOLID go in zigzag order: the third lies below the first, not below the
    // second. Going round the edge instead would draw two crossed triangles.
    EXPECT_EQ(draw(setup_500(ExportFormat::Dxf), box),
              dxf_lines({"0",  "SOLID", "8",  "0", "10", "1",  "20", "18", "11", "3",
                         "21", "18",    "12", "1", "22", "14", "13", "3",  "23", "14"}));
}

TEST(Canvas, QuadrilateralIsEdgesInHpglAPolygonInHpgl2AndAFilledPath) {
    const auto poly = [](Canvas& c) { c.poly({1, 1}, {2, 1}, {2, 2}, {1, 2}); };
    // Each edge lifts the pen to its start and draws to its end; the fourth leads back to the
    // first corner.
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl), poly),
              "PU500,9500PD1000,9500PU1000,9500PD1000,9000PU1000,9000PD500,9000PU500,9000PD500,9500\r\n");
    // The polygon leaves the line open: the next command follows on the same line.
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl2),
                   [&](Canvas& c) {
                       poly(c);
                       c.circle({1, 1}, 0.1);
                   }),
              "PM0PU500,9500PU1000,9500PU1000,9000PU500,9000PU500,9500PM2FPEPPU500,9500CI50\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::PostScript), poly),
              "500.00 9500.00 b 1000.00 9500.00 n 1000.00 9000.00 n 500.00 9000.00 m\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::Latex), poly),
              "\\bezier{50}(500.00,9500.00)(1000.00,9500.00)(1000.00,9500.00)\r\n"
              "\\bezier{50}(1000.00,9500.00)(1000.00,9000.00)(1000.00,9000.00)\r\n"
              "\\bezier{50}(1000.00,9000.00)(500.00,9000.00)(500.00,9000.00)\r\n"
              "\\bezier{50}(500.00,9000.00)(500.00,9500.00)(500.00,9500.00)\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::Dxf), poly),
              dxf_lines({"0",  "SOLID", "8",  "0", "10", "1",  "20", "19", "11", "2",
                         "21", "19",    "12", "2", "22", "18", "13", "1",  "23", "18"}));
}

TEST(Canvas, TextInEveryFamily) {
    const auto text = [](Canvas& c) { c.text({1.55, 2.45}, 0.09, 0.18, "P1"); };
    // SR takes the character size in percent: 0.09 * 500 = 45 units are 0.45 percent of 10000, and
    // 0.18 gives 0.9. DT names the character that ends the label, here @.
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl), text), "PUPA775,8775SR0.45,0.9DT@;LBP1@\r\n");
    // The font size is one and a half times the scaled height: 0.18 * 500 * 1.5 = 135. The width
    // has no part in it.
    EXPECT_EQ(draw(setup_500(ExportFormat::PostScript), text),
              "/Helvetica f 135 s 775.00 8775.00 b (P1) t\r\n");
    // The font scale is three times the scaled height: 90 * 3 = 270.
    EXPECT_EQ(draw(setup_500(ExportFormat::Latex), text),
              "\\font \\f = cmtt10 scaled 270\r\n\\put(775.00,8775.00){\\makebox(0,0)[lb]{\\f P1}}\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::Dxf), text),
              dxf_lines({"0", "TEXT", "8", "0", "10", "1.55", "20", "17.55", "40", "0.18", "1", "P1"}));
    // An empty text is still a complete command.
    EXPECT_EQ(draw(setup_500(ExportFormat::PostScript),
                   [](Canvas& c) {
                       c.text({1, 1}, 1, 1, "");
                   }),
              "/Helvetica f 750 s 500.00 9500.00 b () t\r\n");
}

TEST(Canvas, TextIsNeverACommand) {
    const auto text = [](Canvas& c) { c.text({1, 1}, 0.09, 0.18, "(a)@\\#_"); };
    // With @ in the text, the terminator changes to ~. Otherwise the label would end at that @ and
    // the plotter would read the rest as commands.
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl), text), "PUPA500,9500SR0.45,0.9DT~;LB(a)@\\#_~\r\n");
    // Parentheses and the backslash delimit or escape inside a PostScript string, so each gets a
    // backslash before it; the other characters pass unchanged.
    EXPECT_EQ(draw(setup_500(ExportFormat::PostScript), text),
              "/Helvetica f 135 s 500.00 9500.00 b (\\(a\\)@\\\\#_) t\r\n");
    // Characters that TeX would act on are written by their decimal code, 92 for the backslash, 35
    // for # and 95 for _, each in braces so that the number ends there.
    EXPECT_EQ(draw(setup_500(ExportFormat::Latex), text),
              "\\font \\f = cmtt10 scaled 270\r\n"
              "\\put(500.00,9500.00){\\makebox(0,0)[lb]{\\f (a)@{\\char92}{\\char35}{\\char95}}}\r\n");
}

TEST(Canvas, FontSizesStayWithinWhatTheReadersAccept) {
    EXPECT_EQ(latex_font_scale(90), 270);
    EXPECT_EQ(latex_font_scale(0), 1);
    // 0.2 * 3 is 0.6, still held to at least 1, because TeX refuses a scale of 0.
    EXPECT_EQ(latex_font_scale(0.2), 1);
    // Three times 20000 would be 60000; 32768 is the largest scale that TeX takes.
    EXPECT_EQ(latex_font_scale(20000), 32768);
    // A text of height 0 (a comment of size 0) still gets a font of size 1, and the plotter the
    // smallest size that it reads without an exponent.
    EXPECT_EQ(draw(setup_500(ExportFormat::Hpgl),
                   [](Canvas& c) {
                       c.text({1, 1}, 0, 0, "x");
                   }),
              "PUPA500,9500SR0.01,0.01DT@;LBx@\r\n");
    EXPECT_EQ(draw(setup_500(ExportFormat::PostScript),
                   [](Canvas& c) {
                       c.text({1, 1}, 0, 0, "x");
                   }),
              "/Helvetica f 1 s 500.00 9500.00 b (x) t\r\n");
}

}  // namespace
}  // namespace quorla
