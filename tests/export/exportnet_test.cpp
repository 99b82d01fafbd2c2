// Whole exports: prologues and epilogues, the frame and caption, the order of the elements, progress,
// and failures of the output.
#include "export/exportnet.h"

#include <vector>

#include <gtest/gtest.h>

#include "export/netfixture.h"

namespace quorla {
namespace {

using quorla::testing::NetFixture;

const std::string esc(1, '\x1b');

// Returns the main output alone. The default settings give the title that the prologue tests look
// for.
std::string exported(const Net& net, ExportFormat f, ExportSettings s = {"net.pel", false, false}) {
    return export_to_memory(net, f, s).output;
}

// Splits at CR LF pairs only, so a lone CR or LF stays inside its line. A final CR LF adds no
// empty line, which lets the tests read the closing command with `back()`: "a\r\nb\r\n" gives "a"
// and "b", while "a\r\n;" gives "a" and ";".
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

/// Places at (5, 5) and (8, 20): a tall drawing with `xshift` 3157.89.
Net tall_net() {
    NetFixture f;
    f.place("A", 5, 5);
    f.place("B", 8, 20);
    return f.net;
}

TEST(ExportNet, EpsBeginsWithItsCommentsAndPostScriptWithoutTheBox) {
    const auto eps = lines_of(exported(tall_net(), ExportFormat::Eps));
    ASSERT_GE(eps.size(), 5u);
    // The declared box follows from the scale 0.056 and the translation 3357 1700 checked below,
    // rounded outwards to whole points. In x, 3357 * 0.056 = 187.99 gives 187 and (3357 + 3684.21)
    // * 0.056 = 394.3 gives 395. In y, 1700 * 0.056 = 95.2 gives 95 and 11700 * 0.056 = 655.2
    // gives 656.
    EXPECT_EQ(
        std::vector<std::string>(eps.begin(), eps.begin() + 5),
        (std::vector<std::string>{"%!PS-Adobe-2.0 EPSF-1.2", "%%Creator: Quorla 1.35", "%%Title: net.pel",
                                  "%%BoundingBox: 187 95 395 656", "%%EndComments"}));
    const auto ps = lines_of(exported(tall_net(), ExportFormat::PostScript));
    EXPECT_EQ(ps[0], "%!PS-Adobe-2.0");
    EXPECT_EQ(ps[3], "/b { moveto } def");
    EXPECT_EQ(ps[12], "/t { show newpath} def");
    EXPECT_EQ(ps[13], "0.056 0.056 scale");
    // The x value holds the shift of 3157.89 on top of a page offset and is cut to a whole number.
    // The tall drawing has no y shift, so 1700 is the offset alone.
    EXPECT_EQ(ps[14], "3357 1700 translate");
    EXPECT_EQ(ps[15], "0.1 setlinewidth newpath");
    EXPECT_EQ(ps.back(), "showpage");
}

TEST(ExportNet, PlotterProloguesCarryTheCentringInTheScalingPoint) {
    const std::string hpgl = exported(tall_net(), ExportFormat::Hpgl);
    // This prologue is the same as for the empty net further down: plain HP-GL gets fixed scaling
    // points, without the shift of the tall drawing.
    EXPECT_TRUE(hpgl.starts_with("INIP0,0,10000,10000SP1WU0PW0\r\n"));
    // The "@" ends the label of the caption, and the ";" on its own line is the epilogue.
    EXPECT_TRUE(hpgl.ends_with("@\r\n;"));
    const std::string hpgl2 = exported(tall_net(), ExportFormat::Hpgl2);
    // IP names only the first scaling point. HP-GL/2 then moves the second one along with it, so
    // the scaled area is shifted but keeps its size. The final 1 of SC asks for equal units in x
    // and y.
    EXPECT_TRUE(hpgl2.starts_with("INIP2456.1,0SC0,10000,0,10000,1SP1WU0PW0\r\n"));
    EXPECT_TRUE(hpgl2.ends_with("@\r\n;"));
    const std::string pcl = exported(tall_net(), ExportFormat::Pcl5);
    // The escape sequences wrap the HP-GL/2 stream in PCL: %0A enters PCL mode, *t300R sets 300
    // dots per inch and %0B switches to HP-GL/2. The epilogue must return to PCL mode before the
    // reset ESC E.
    EXPECT_TRUE(pcl.starts_with(esc + "%0A" + esc + "*t300R" + esc +
                                "%0BINIP2456.1,0SC0,10000,0,10000,1SP1WU0PW0\r\n"));
    EXPECT_TRUE(pcl.ends_with("@\r\n;" + esc + "%0A" + esc + "E"));
}

TEST(ExportNet, DxfHeaderGivesTheExtentInCellsAndNoCaption) {
    NetFixture f;
    f.place("A", 5, 5);
    f.place("B", 15, 8);
    const std::string dxf = exported(f.net, ExportFormat::Dxf);
    // DXF is read as pairs of lines, a group code and then its value, so one line too many or too
    // few would shift everything after it. The limits are those of the box less its minimum: 17 -
    // 3 = 14 and 10 - 3 = 7 cells.
    EXPECT_TRUE(
        dxf.starts_with("0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$LIMMIN\r\n10\r\n0\r\n20\r\n0\r\n"
                        "9\r\n$LIMMAX\r\n10\r\n14\r\n20\r\n7\r\n9\r\n$EXTMIN\r\n10\r\n0\r\n20\r\n0\r\n"
                        "9\r\n$EXTMAX\r\n10\r\n14\r\n20\r\n7\r\n0\r\nENDSEC\r\n"
                        "0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n"));
    EXPECT_TRUE(dxf.ends_with("0\r\nENDSEC\r\n0\r\nEOF\r\n"));
    EXPECT_EQ(dxf.find("Quorla"), std::string::npos);
}

TEST(ExportNet, LatexIsACompleteDocument) {
    const auto tex = lines_of(exported(tall_net(), ExportFormat::Latex));
    // At 0.01 mm per unit, the 10000 units of the picture are 100 mm on paper.
    EXPECT_EQ(std::vector<std::string>(tex.begin(), tex.begin() + 9),
              (std::vector<std::string>{"%", "% Creator: Quorla 1.35", "% Title: net.pel", "%",
                                        "\\documentstyle[bezier]{article}", "\\begin{document}",
                                        "\\unitlength=0.01mm", "\\linethickness{0.4pt}",
                                        "\\begin{picture}(10000,10000)(100,100)"}));
    EXPECT_EQ(tex[tex.size() - 2], "\\end{picture}");
    EXPECT_EQ(tex.back(), "\\end{document}");
}

TEST(ExportNet, EmptyNetIsPrologueFrameCaptionAndEpilogue) {
    const Net empty;
    // Box -2..2, `expscale` 2500: the frame 0.1 cell inside it, the caption 100 units further in.
    const std::string ps = exported(empty, ExportFormat::PostScript, {"", true, false});
    // "newpath" followed directly by CR LF occurs first at the end of the prologue, since in the
    // definition of `t` a brace follows the word. The 9 skips "newpath" and its line end, so the
    // rest is frame, caption and epilogue.
    EXPECT_EQ(ps.substr(ps.find("newpath\r\n") + 9),
              "250.00 9750.00 b 9750.00 9750.00 n 9750.00 250.00 n 250.00 250.00 r\r\n"
              "/Helvetica f 45 s 350.00 350.00 b (Quorla v1.35) t\r\n"
              "showpage\r\n");
    // With the second setting false there is no frame, and the caption stays at the place it has
    // beside a frame.
    EXPECT_EQ(exported(empty, ExportFormat::Hpgl),
              "INIP0,0,10000,10000SP1WU0PW0\r\nPUPA350,350SR0.3,0.3DT@;LBQuorla v1.35@\r\n;");
}

TEST(ExportNet, TitlesDropControlCharacters) {
    // A line break in the title would end the comment line, and the rest of the title would run as
    // PostScript or TeX commands. Other characters, such as the backslash, can stay, as a comment
    // does not interpret them.
    const std::string ps = exported(Net{}, ExportFormat::PostScript, {"a\r\nshowpage\n.pel", false, false});
    EXPECT_NE(ps.find("%%Title: ashowpage.pel\r\n"), std::string::npos);
    const std::string tex = exported(Net{}, ExportFormat::Latex, {"a\n\\input x.pel", false, false});
    EXPECT_NE(tex.find("% Title: a\\input x.pel\r\n"), std::string::npos);
}

TEST(ExportNet, ElementsComeAsCommentsPlacesThenTransitionsAndUnplacedOnesAreLeftOut) {
    NetFixture f;
    f.transition("T", 0, 0);  // no position: number 1, yet the placed ones after it are drawn
    f.transition("U", 6, 5);
    f.place("P", 0, 0);
    f.place("Q", 2, 5);
    f.text("C\r", 3, 3);
    f.arc(2, 2, 3, 1);
    f.net.netnpla = 0;  // the counts of placed elements do not limit the drawing
    f.net.netntra = 0;
    const std::string ps = exported(f.net, ExportFormat::PostScript);
    // The closing parenthesis and the `t` operator make each search find a drawn text and not a
    // mention in the title.
    const std::size_t c = ps.find("(C) t"), q = ps.find("(Q) t"), u = ps.find("(U) t");
    ASSERT_NE(c, std::string::npos);
    ASSERT_NE(q, std::string::npos);
    ASSERT_NE(u, std::string::npos);
    EXPECT_LT(c, q);
    EXPECT_LT(q, u);
    EXPECT_EQ(ps.find("(T) t"), std::string::npos);
    EXPECT_EQ(ps.find("(P) t"), std::string::npos);
    EXPECT_LT(u, ps.find(" l\r\n", u));  // the arc after its transition
}

TEST(ExportNet, ProgressStepsThroughTextsPlacesAndTransitions) {
    NetFixture f;
    f.text("a\r", 1, 1);
    f.place("P", 2, 2);
    f.place("Q", 3, 3);
    f.transition("T", 4, 4);
    for (ExportFormat format : {ExportFormat::Latex, ExportFormat::Ina, ExportFormat::WinPetri}) {
        // Each of the three groups covers a third and reports i / n / 3 after its element i, plus
        // 0.33 for each group before it. The first of two places thus gives 0.5 / 3 + 0.33, and
        // the last report is 0.9933, not 1.
        std::vector<double> steps;
        (void)export_to_memory(f.net, format, {}, [&](double v) { steps.push_back(v); });
        ASSERT_EQ(steps.size(), 4u);
        EXPECT_DOUBLE_EQ(steps[0], 1.0 / 3);
        EXPECT_DOUBLE_EQ(steps[1], 0.5 / 3 + 0.33);
        EXPECT_DOUBLE_EQ(steps[2], 1.0 / 3 + 0.33);
        EXPECT_DOUBLE_EQ(steps[3], 1.0 / 3 + 0.66);
    }
}

/// Takes `room` writes, then refuses.
class FailingSink final : public ExportSink {
  public:
    explicit FailingSink(int room) : room_(room) {}
    [[nodiscard]] bool write(std::string_view bytes) override {
        // The count drops on refused calls too and stays below zero, so after the first refusal no
        // later write gets through.
        if (room_-- <= 0) return false;
        taken += bytes.size();
        return true;
    }
    std::size_t taken = 0;

  private:
    int room_;
};

TEST(ExportNet, ARefusedWriteAtAnyPointIsReturnedAsAFailure) {
    NetFixture f;
    // The 2000 places lie on 100 columns and 20 rows. Both coordinates start at 1 because a place
    // at (0, 0) counts as unplaced and would not be written.
    for (int i = 0; i < 2000; ++i)
        f.place(std::string(1, 'P').append(std::to_string(i)), 1 + i % 100, 1 + i / 100, 1);
    const std::size_t full = exported(f.net, ExportFormat::Dxf).size();
    ASSERT_GT(full, 3 * 65536u);  // several blocks
    // Room 0 refuses the first write and room 3 the fourth, so failures at the start and in the
    // middle of the export are both covered.
    for (int room = 0; room < 4; ++room) {
        SCOPED_TRACE(room);
        FailingSink sink(room);
        EXPECT_EQ(exportnet(f.net, ExportFormat::Dxf, {}, sink, nullptr), ExportStatus::OutputFailed);
        EXPECT_LT(sink.taken, full);
    }
    FailingSink enough(100);
    EXPECT_EQ(exportnet(f.net, ExportFormat::Dxf, {}, enough, nullptr), ExportStatus::Ok);
    // The same number of bytes must arrive as in memory, so nothing is left unwritten when the
    // export reports Ok.
    EXPECT_EQ(enough.taken, full);
}

TEST(ExportNet, InaReportsEachOfItsTwoFiles) {
    NetFixture f;
    f.place("P", 1, 1);
    f.transition("T", 2, 2);
    StringSink net;
    FailingSink net_refuses(0), times_refuse(0);
    StringSink times;
    // A refusal of the net file is reported as such even though the sink for the times would
    // accept everything.
    EXPECT_EQ(exportnet(f.net, ExportFormat::Ina, {}, net_refuses, &times), ExportStatus::OutputFailed);
    EXPECT_EQ(exportnet(f.net, ExportFormat::Ina, {}, net, &times_refuse), ExportStatus::TimeOutputFailed);
    // INA needs the second sink, so a null pointer counts as a failure of the time file. WinPetri
    // has one output and accepts null. `net` is reused because only the status matters here.
    EXPECT_EQ(exportnet(f.net, ExportFormat::Ina, {}, net, nullptr), ExportStatus::TimeOutputFailed);
    EXPECT_EQ(exportnet(f.net, ExportFormat::WinPetri, {}, net, nullptr), ExportStatus::Ok);
}

}  // namespace
}  // namespace quorla
