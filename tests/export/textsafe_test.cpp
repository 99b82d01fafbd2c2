#include "export/textsafe.h"

#include <gtest/gtest.h>

namespace quorla {
namespace {

struct Case {
    std::string in;
    std::string postscript;
    std::string latex;
    std::string dxf;
};

TEST(TextSafe, EachFormatKeepsPlainTextAndDisarmsItsOwnCommands) {
    const Case cases[] = {
        {"Start 2", "Start 2", "Start 2", "Start 2"},
        {"", "", "", ""},
        {"a(b)c\\", "a\\(b\\)c\\\\", "a(b)c{\\char92}", "a(b)c\\"},
        {"#run", "#run", "{\\char35}run", "#run"},
        {"a_b", "a_b", "a{\\char95}b", "a_b"},
        {"\\input x", "\\\\input x", "{\\char92}input x", "\\input x"},
        {"$%&~^{}", "$%&~^{}", "{\\char36}{\\char37}{\\char38}{\\char126}{\\char94}{\\char123}{\\char125}",
         "$%&~^ {}"},
        {"50%%d", "50%%d", "50{\\char37}{\\char37}d", "50%%%%%%d"},
        {"@x", "@x", "@x", "@x"},
        {"Hi!`x ?`", "Hi!`x ?`", "Hi!{\\char96}x ?{\\char96}", "Hi!`x ?`"},  // no inverted marks
        {std::string("a\rb\nc\x1b\x7f"
                     "d\t"),
         "abcd", "abcd", "abcd"},
        // Bytes above 127 are code page 437, as on the screen: PostScript keeps them for its recoded
        // font, LaTeX writes accents and symbols, DXF the Windows code page or a Unicode escape, and a
        // box-drawing line, which LaTeX's fonts lack, is left out there.
        {"\xe4\xf6", "\xe4\xf6", "{\\char6}{\\fy\\char4}", "\\U+03A3\xf7"},
        {"M\x81ller", "M\x81ller", "M{\\\"{u}}ller", "M\xfcller"},
        {"Stra\xe1"
         "e \xe6s",
         "Stra\xe1"
         "e \xe6s",
         "Stra{\\ss}e {\\fm\\char22}s",
         "Stra\xdf"
         "e \xb5s"},
        {"a\xb3(", "a\xb3\\(", "a(", "a\\U+2502("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(postscript_text(c.in), c.postscript);
        EXPECT_EQ(latex_text(c.in), c.latex);
        EXPECT_EQ(dxf_text(c.in), c.dxf);
    }
}

TEST(TextSafe, PlotterLabelTakesATerminatorThatTheTextDoesNotHold) {
    EXPECT_EQ(hpgl_label("P1"), "DT@;LBP1@");
    EXPECT_EQ(hpgl_label(""), "DT@;LB@");
    EXPECT_EQ(hpgl_label("a@b"), "DT~;LBa@b~");
    EXPECT_EQ(hpgl_label("@~|"), "DT#;LB@~|#");
    EXPECT_EQ(hpgl_label("x\ry"), "DT@;LBxy@");
    // Code page 437 above 127 in the plotters' 8-bit set; a sign that it lacks is left out.
    EXPECT_EQ(hpgl_label("M\x81ller \xe1\xb3"), "DT@;LBM\xcfller \xde@");
    // Every candidate taken: ETX, which no printable text holds, set by the default form "DT;".
    EXPECT_EQ(hpgl_label("@~|#$&*"), std::string("DT;LB@~|#$&*") + char(3));
}

}  // namespace
}  // namespace quorla
