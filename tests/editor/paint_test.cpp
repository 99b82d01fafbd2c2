// Painting the net: names by zoom, arcs joined both ways, marks under windows, weight labels, the
// marking pie and the frames of texts.
#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_fixture.h"
#include "editor/paint.h"
#include "net/edits.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

// Tests here draw straight through the paint functions and judge the result by pixels. Most redraw
// the net, change one field of the net or the settings, redraw and compare the two pictures, so a
// difference can only come from that field. Exact spots are read with at().
struct Paint : EditorTest {
    // The pixels come back as a copy, so an earlier picture stays valid for comparison after later
    // drawing.
    std::vector<std::uint8_t> drawn() {
        xscroll(c);
        return tk.screen.pixels();
    }
    /// How many pixels of the square of radius r around (x, y) have the colour.
    int count(int x, int y, int r, std::uint8_t colour) const {
        // Both ends of the square count, so it holds (2r + 1) squared pixels: 49 for r = 3.
        int n = 0;
        for (int j = y - r; j <= y + r; ++j)
            for (int i = x - r; i <= x + r; ++i) n += at(i, j) == colour;
        return n;
    }
};

TEST_F(Paint, NamesShowAtTheTwoCloserZoomsOnly) {
    (void)addpla(net, 3, 3);
    (void)addtra(net, 5, 3);
    for (const int zoom : {10, 20, 50}) {
        view.scrfx = zoom;
        net.pla[1].name = net.tra[1].name = "";
        const std::vector<std::uint8_t> unnamed = drawn();
        net.pla[1].name = net.tra[1].name = "mmmm";
        // At zoom 50 the two pictures must be equal, which shows that names leave no pixel there.
        EXPECT_EQ(drawn() != unnamed, zoom < 50) << "zoom " << zoom;
    }
}

TEST_F(Paint, NamesAndTextsScaleWithTheZoom) {
    // What a name or a text adds to the picture is twice as wide at zoom 10 as at zoom 20.
    (void)addpla(net, 2, 2);
    (void)addtxt(net, 2, 4, 10, 2, 0);
    net.txt[1].frametyp = 9;
    // Measures from the leftmost to the rightmost column in which the two pictures differ; the
    // index modulo the screen width is the column. If nothing differs the result is minus the
    // screen width, which the lower bound on the far width below rejects.
    const auto ink_width = [&](const std::function<void(bool)>& show) {
        show(false);
        const std::vector<std::uint8_t> without = drawn();
        show(true);
        const std::vector<std::uint8_t> with = drawn();
        int left = Screen::width, right = -1;
        for (std::size_t i = 0; i < with.size(); ++i)
            if (with[i] != without[i]) {
                left = std::min(left, int(i % Screen::width));
                right = std::max(right, int(i % Screen::width));
            }
        return right - left + 1;
    };
    const std::function<void(bool)> name = [&](bool on) { net.pla[1].name = on ? "mmmm" : ""; };
    // The empty state is a lone line end, since a comment with no characters draws an underscore
    // that would spoil the picture to compare with.
    const std::function<void(bool)> text = [&](bool on) { net.txt[1].comment = on ? "mmmm\r" : "\r"; };
    for (const auto& show : {name, text}) {
        view.scrfx = 10;
        const int near = ink_width(show);
        view.scrfx = 20;
        const int far = ink_width(show);
        EXPECT_GE(far, 10);
        EXPECT_NEAR(near, 2 * far, 3);
    }
}

TEST_F(Paint, APairJoinedBothWaysShowsOneLineThatTheOutputArcDoesNotErase) {
    (void)addpla(net, 2, 2);
    (void)addtra(net, 6, 2);
    (void)addkan(net, 1, 1, false);
    (void)addkan(net, 1, 1, true);
    (void)drawn();
    // Cell n has its centre at n - 0.5, so the elements in columns 2 and 6 stand at 1.5 and 5.5,
    // with 3.5 between them.
    const int x = view.px(3.5), y = view.py(1.5);  // halfway along the row's centre line
    EXPECT_EQ(at(x, y), tk.colours.cframe);
    // Arc 2 is the output arc. The line must outlast it because input arc 1 still needs it, and
    // goes only when arc 1 is erased as well.
    erasekant(c, 2);
    EXPECT_EQ(at(x, y), tk.colours.cframe);
    erasekant(c, 1);
    EXPECT_EQ(at(x, y), settings.colours.carea);
}

TEST_F(Paint, AMarkUnderAnOpenWindowIsNotPainted) {
    (void)addpla(net, 3, 3);
    (void)addmar(net, 1);
    engine.initsim(false);
    const int x = view.px(2.5), y = view.py(2.5);
    // The window is centred on the place and filled with colour 14. It stays open while window 0
    // is made active again, so the mark is painted with the window still lying over it.
    savewindow2(tk, x - 20, y - 20, 40, 40, 14);
    activewindow(tk, 0);
    paintaktivp(c, 1, tk.colours.cframe);
    EXPECT_EQ(count(x, y, 3, 14), 49);
}

TEST_F(Paint, WeightLabelsShowAllButOne) {
    (void)addpla(net, 2, 2);
    (void)addtra(net, 6, 2);
    (void)addkan(net, 1, 1, false);
    struct Case {
        char letter;
        float weight;
        // The last case shows that a weight of 1 alone does not hide the label: the letter decides
        // too.
        bool shown;
    } cases[] = {{'k', 1, false}, {'1', 1, false}, {'k', 3, true}, {'e', 1, true}};
    for (const Case& k : cases) {
        net.kan[1].verteilung = k.letter;
        net.kan[1].parameter1 = k.weight;
        settings.arcwc = false;
        const std::vector<std::uint8_t> plain = drawn();
        settings.arcwc = true;
        EXPECT_EQ(drawn() != plain, k.shown) << k.letter << " " << k.weight;
    }
}

TEST_F(Paint, TheMarkingPieShowsTheShareOfTheCapacity) {
    (void)addpla(net, 3, 3);
    // One token in a capacity of 4 gives a share of a quarter.
    net.pla[1].kapazitaet = 4;
    (void)addmar(net, 1);
    engine.initsim(false);
    const std::uint8_t token = settings.colours.tokencol[net.clu[1].farbe % 10];
    const int x = view.px(2.5), y = view.py(2.5);
    const int r = int(view.fxpix * 0.15) - 1;  // inside the pie
    settings.markc = true;
    (void)drawn();
    // The corners of a square with half side r / 2 lie about 0.71 r from the centre, so every
    // counted pixel is inside the pie.
    const int filled = count(x, y, r / 2, token), empty = count(x, y, r / 2, settings.colours.celement);
    // The ideal ratio is three to one; asking for more than two leaves room for pixels on the
    // sector's edges.
    EXPECT_GT(empty, 2 * filled);  // a quarter in the token's colour, the rest empty
    EXPECT_GT(filled, 0);
    settings.markc = false;
    (void)drawn();
    EXPECT_EQ(count(x, y, r / 2, settings.colours.celement), 0);  // a full mark
}

TEST_F(Paint, TextsShowTheirLinesAnUnderscoreWhenEmptyAndTheirFrame) {
    const std::vector<std::uint8_t> blank = drawn();
    (void)addtxt(net, 3, 3, 3, 2, 0);
    txt& text = net.txt[1];
    text.comment = "";
    EXPECT_NE(drawn(), blank);  // "_"
    text.comment = "no end of line";
    EXPECT_EQ(drawn(), blank);  // text after the last line end is not drawn
    text.frametyp = 5;          // solid, three pixels thick
    (void)drawn();
    // The text starts in row 3, whose upper edge is at 2 in cell units.
    const int x = view.px(3.5), top = view.py(2);
    for (int d = -1; d <= 1; ++d) EXPECT_EQ(at(x, top + d), tk.colours.cframe) << d;  // about its line
    EXPECT_NE(at(x, top - 2), tk.colours.cframe);
    EXPECT_NE(at(x, top + 2), tk.colours.cframe);
    text.frametyp = 9;  // no frame
    EXPECT_EQ(drawn(), blank);
}

TEST_F(Paint, APlaceHasAClosedRimAtEveryZoomAndErasingItLeavesTheFreshPicture) {
    (void)addpla(net, 2, 2);
    net.pla[1].name = "";
    const NetColours& nc = settings.colours;
    for (const int zoom : {10, 20, 50}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        view.scrfx = zoom;
        // A column of 0 means unplaced, so this picture has the background without the place. It
        // is taken anew for each zoom because the erased picture must match it pixel for pixel.
        net.pla[1].x = 0;
        const std::vector<std::uint8_t> without = drawn();
        net.pla[1].x = 2;
        (void)drawn();
        // The fill inside the rim never meets the net's background: the rim has no gap.
        const Point centre = cell(2, 2);
        // The rim's radius is about a quarter of a cell; two more pixels keep the whole rim inside
        // the scanned square.
        const int r = int(view.fxpix / 4) + 2;
        int rim = 0, leaks = 0;
        for (int y = centre.y - r; y <= centre.y + r; ++y)
            for (int x = centre.x - r; x <= centre.x + r; ++x) {
                rim += at(x, y) == tk.colours.cframe;
                // Only the four direct neighbours are tested, so a rim whose pixels touch just at
                // their corners still counts as closed.
                if (at(x, y) == nc.celement)
                    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        leaks += at(x + dx, y + dy) == nc.carea;
            }
        EXPECT_EQ(leaks, 0);
        EXPECT_GE(rim, 4 * int(view.fxpix / 4));
        eraseplatz(c, 1);
        EXPECT_EQ(tk.screen.pixels(), without);
    }
}

TEST_F(Paint, NamesStayInTheNetArea) {
    // Long names in the last column and, at zoom 20, in the last column and row.
    (void)addpla(net, 10, 2);
    (void)addtra(net, 10, 5);
    (void)addpla(net, 20, 14);
    for (Index p : {Index(1), Index(2)}) net.pla[p].name = "a name that runs on and on";
    net.tra[1].name = "another one as long";
    // The key is queued first so that editnet finds it and returns.
    host.key(Key::Escape);
    editnet(c);  // draws the scroll bars
    const auto outside = [&] {
        std::vector<std::uint8_t> out;
        for (int y = 0; y < Screen::height; ++y)
            for (int x = 0; x < Screen::width; ++x)
                if (x < view.xpix1 || x > view.xpix2 || y < view.ypix1 || y > view.ypix2)
                    out.push_back(at(x, y));
        return out;
    };
    for (const int zoom : {10, 20}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        view.scrfx = zoom;
        // The paint functions are called directly below, with no full redraw in between, so the
        // scale has to follow the new zoom here.
        view.update_scale();
        const std::vector<std::uint8_t> around = outside();
        const std::vector<std::uint8_t> before = tk.screen.pixels();
        for (Index p : {Index(1), Index(2)}) paintplatz(c, p);
        painttrans(c, 1);
        // Makes sure something was painted; otherwise the unchanged surroundings would prove
        // nothing.
        EXPECT_NE(tk.screen.pixels(), before);
        EXPECT_EQ(outside(), around);
        for (Index p : {Index(1), Index(2)}) eraseplatz(c, p);
        erasetrans(c, 1);
        EXPECT_EQ(outside(), around);
    }
}

}  // namespace
}  // namespace quorla
