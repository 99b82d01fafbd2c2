// The net elements as primitives in cells, recorded by a canvas that writes nothing.
#include "export/netdrawing.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/netfixture.h"

namespace quorla {
namespace {

using quorla::testing::NetFixture;

/// Each primitive as one line of text, numbers to 4 decimals.
class RecordingCanvas final : public Canvas {
  public:
    // The tests call the drawing methods directly, so the prologue and epilogue have nothing to
    // record.
    void prologue() override {}
    void epilogue() override {}
    void line(CellPoint a, CellPoint b) override { add("line", {a.x, a.y, b.x, b.y}); }
    void frame(CellPoint a, CellPoint b) override { add("frame", {a.x, a.y, b.x, b.y}); }
    void box(CellPoint a, CellPoint b) override { add("box", {a.x, a.y, b.x, b.y}); }
    void poly(CellPoint a, CellPoint b, CellPoint c, CellPoint d) override {
        add("poly", {a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y});
    }
    void circle(CellPoint c, double r) override { add("circle", {c.x, c.y, r}); }
    void disc(CellPoint c, double r) override { add("disc", {c.x, c.y, r}); }
    void text(CellPoint a, double w, double h, std::string_view s) override {
        add("text", {a.x, a.y, w, h}, s);
    }

    std::vector<std::string> calls;

  private:
    void add(const char* what, std::initializer_list<double> v, std::string_view s = {}) {
        std::string call = what;
        for (double d : v) {
            char buf[32];
            // Four decimals hide the rounding errors of the geometry, so the tests can compare
            // whole strings.
            std::snprintf(buf, sizeof buf, " %.4f", d);
            call += buf;
        }
        // A text keeps its brackets even when it is empty. An empty label shows as "[]" and can be
        // told from a text that was never drawn.
        if (!s.empty() || call.starts_with("text")) call.append(" [").append(s).append("]");
        calls.push_back(call);
    }
};

using Calls = std::vector<std::string>;

TEST(NetDrawing, PlaceIsACircleItsNameAndOneDiscForAnyNumberOfTokens) {
    NetFixture f;
    f.place("P1", 2, 5, 7);
    f.place("P2", 4, 5);
    RecordingCanvas c;
    NetDrawing d(f.net, c, false);
    d.place(1);
    d.place(2);
    // The name starts 0.45 cells left of the centre and 0.45 further down, as y grows downwards in
    // cells. The token disc comes after the name, and 7 tokens give the same disc as one would;
    // with no tokens it is missing.
    EXPECT_EQ(c.calls, (Calls{"circle 2.0000 5.0000 0.2500", "text 1.5500 5.4500 0.0900 0.1800 [P1]",
                              "disc 2.0000 5.0000 0.1000", "circle 4.0000 5.0000 0.2500",
                              "text 3.5500 5.4500 0.0900 0.1800 [P2]"}));
}

TEST(NetDrawing, FiringTransitionIsItsOutlineThenTheFilledSquare) {
    NetFixture f;
    f.transition("T1", 6, 5, true);
    RecordingCanvas c;
    NetDrawing(f.net, c, false).transition(1);
    // Both squares reach 0.25 cells from the centre on each side. A transition that is not firing
    // has the outline alone, as the next test shows.
    EXPECT_EQ(c.calls, (Calls{"frame 5.7500 4.7500 6.2500 5.2500", "box 5.7500 4.7500 6.2500 5.2500",
                              "text 5.5500 5.4500 0.0900 0.1800 [T1]"}));
}

TEST(NetDrawing, TestArcEndsInACircleAndANormalArcInATriangle) {
    NetFixture f;
    f.place("P", 2, 5);
    f.transition("T", 6, 5);
    f.arc(1, 1, 1, 0);  // "test ="
    f.arc(1, 1, 3, 1);  // "arc  -", newer, so first in the list
    RecordingCanvas c;
    NetDrawing(f.net, c, false).transition(1);
    // The line stops 1/6 cell before the tip, at 5.75 - 0.1667 = 5.5833, to leave room for the
    // head. The triangle passes its tip twice because `poly` takes four corners. The circle of
    // radius 0.0833 around 5.6667 fills the same gap. The other end of the line is the edge of the
    // place, 2 + 0.25.
    EXPECT_EQ(c.calls, (Calls{"frame 5.7500 4.7500 6.2500 5.2500", "text 5.5500 5.4500 0.0900 0.1800 [T]",
                              "line 5.5833 5.0000 2.2500 5.0000",
                              "poly 5.7500 5.0000 5.7500 5.0000 5.5833 4.9667 5.5833 5.0333",
                              "line 5.5833 5.0000 2.2500 5.0000", "circle 5.6667 5.0000 0.0833"}));
}

TEST(NetDrawing, OutputArcsFollowTheInputArcs) {
    NetFixture f;
    f.place("P", 2, 5);
    f.transition("T", 6, 5);
    // The output arc is added first on purpose: a transition keeps its input and output arcs in
    // separate lists, so the order of adding does not decide between the two kinds.
    f.arc(1, 1, 19, 1);  // output "arc  -"
    f.arc(1, 1, 4, 1);   // input "move *"
    RecordingCanvas c;
    NetDrawing(f.net, c, false).transition(1);
    ASSERT_EQ(c.calls.size(), 6u);
    EXPECT_EQ(c.calls[2], "line 5.5833 5.0000 2.2500 5.0000");  // input: tip at the transition
    EXPECT_EQ(c.calls[4], "line 2.4167 5.0000 5.7500 5.0000");  // output: tip at the place
    EXPECT_EQ(c.calls[5], "poly 2.2500 5.0000 2.2500 5.0000 2.4167 4.9667 2.4167 5.0333");
}

TEST(NetDrawing, WeightLabelsShowConstantsAndLettersButNotOne) {
    struct Case {
        float weight;
        char letter;
        const char* label;
    };
    // With the letter 'k' the label is the number, left empty for 1, and any other letter here is
    // shown itself. 0.7f must print as "0.7" and not with the digits of its binary value.
    const Case cases[] = {{1, 'k', ""}, {2.5f, 'k', "2.5"}, {0.7f, 'k', "0.7"}, {3, 'e', "e"}, {2, '1', "1"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        NetFixture f;
        f.place("P", 2, 5);
        f.transition("T", 6, 7);
        f.arc(1, 1, 3, k.weight, k.letter);
        RecordingCanvas c;
        // The `true` turns the weight labels on. The tests above pass `false` and record only a
        // line and a head for each arc.
        NetDrawing(f.net, c, true).arc(1);
        ASSERT_EQ(c.calls.size(), 3u);
        const std::string label = k.letter == '1' ? "" : k.label;  // slot 1 reads "1", which is not shown
        // The label sits at the middle of the arc, raised by 0.05: between (2, 5) and (6, 7) that
        // is (4, 6), so y is 5.95.
        EXPECT_EQ(c.calls[2], "text 4.0000 5.9500 0.0750 0.1500 [" + label + "]");
    }
}

TEST(NetDrawing, WeightLabelComesFromTheFirstArcOfThePairInTheList) {
    NetFixture f;
    f.place("P", 2, 5);
    f.transition("T", 6, 5);
    f.arc(1, 1, 3, 2);
    f.arc(1, 1, 3, 3);  // first in the list
    RecordingCanvas c;
    NetDrawing(f.net, c, true).arc(1);
    // Arc 1 is drawn and its own weight is 2, but the label shows the 3 of arc 2, which was added
    // later and so heads the list.
    EXPECT_EQ(c.calls.back(), "text 4.0000 4.9500 0.0750 0.1500 [3]");
}

TEST(NetDrawing, ArcsWithAnUnplacedEndOrOnOneCellAreLeftOut) {
    NetFixture f;
    f.place("P", 2, 5);
    f.place("Q", 6, 5);
    f.place("U", 0, 0);
    f.transition("T", 6, 5);
    // Both centres are at (6, 5), so the arc has no length and thus no direction for a head.
    f.arc(2, 1, 3, 1);  // place on the transition's cell
    f.arc(3, 1, 3, 1);  // unplaced place
    f.arc(1, 1, 3, 1);
    RecordingCanvas c;
    NetDrawing d(f.net, c, true);
    d.arc(1);
    d.arc(2);
    EXPECT_TRUE(c.calls.empty());
    d.arc(3);
    EXPECT_EQ(c.calls.size(), 3u);  // line, head and the weight 1 label, written empty
    EXPECT_EQ(c.calls[0], "line 5.5833 5.0000 2.2500 5.0000");
}

TEST(NetDrawing, CommentLinesEndedByCrThenTheFrame) {
    NetFixture f;
    // "tail" has no CR after it and is not drawn, just as it would not widen the box. The second
    // comment has no CR at all and still records one empty text.
    f.text("Start\rhere\rtail", 3, 4, 40, 5, 4, 2);
    f.text("no line end", 3, 4, 20);
    RecordingCanvas c;
    NetDrawing d(f.net, c, false);
    d.comment(1);
    d.comment(2);
    EXPECT_EQ(c.calls,
              (Calls{"text 2.5500 3.9500 0.1800 0.3600 [Start]", "text 2.5500 4.3500 0.1800 0.3600 [here]",
                     "frame 2.5000 3.5000 6.5000 5.5000", "text 2.5500 3.7500 0.0900 0.1800 []"}));
}

TEST(NetDrawing, BoxTakesPlacedElementsWhateverTheirNumber) {
    NetFixture f;
    f.place("U", 0, 0);
    f.place("P", 30, 40);
    f.transition("T", 10, 50);
    // Like a place, a text at (0, 0) counts as unplaced. If it were taken, `minx` would be -2 and
    // not 8.
    f.text("x\r", 0, 0);
    const BoundingBox box = drawing_box(f.net);
    EXPECT_EQ(box.minx, 8);
    EXPECT_EQ(box.maxx, 32);
    EXPECT_EQ(box.miny, 38);
    EXPECT_EQ(box.maxy, 52);
}

}  // namespace
}  // namespace quorla
