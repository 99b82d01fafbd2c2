// What the net area shows: the zoom that fits a net, the menu-bar help lines and a text's window.
#include <gtest/gtest.h>

#include "editor/editor_fixture.h"
#include "net/edits.h"

namespace quorla {
namespace {

TEST(Autozoom, TheViewHoldsTheWholeNet) {
    struct Case {
        int x1, y1, x2, y2;  // a place at each corner of the net's extent
        int dfx, dfy;        // the scroll position before
        int zoom;
    } cases[] = {
        {3, 2, 12, 8, 2, 1, 10},     // ten columns and seven rows fit the closest view
        {3, 2, 13, 8, 2, 1, 20},     // eleven columns do not
        {3, 2, 12, 9, 2, 1, 20},     // nor eight rows
        {3, 2, 14, 8, 0, 0, 20},     //
        {3, 2, 12, 17, 0, 0, 50},    // sixteen rows
        {60, 40, 65, 44, 0, 0, 10},  // far from the view: it scrolls to the net
        {90, 94, 100, 100, 0, 0, 20}, {1, 1, 50, 35, 30, 30, 50},
    };
    for (const Case& k : cases) {
        Net net;
        (void)addpla(net, std::uint8_t(k.x1), std::uint8_t(k.y1));
        (void)addtra(net, std::uint8_t(k.x2), std::uint8_t(k.y2));
        recount_placed(net);
        View view;
        view.dfx = k.dfx, view.dfy = k.dfy;
        autozoom(net, view);
        EXPECT_EQ(view.scrfx, k.zoom) << k.x1 << ".." << k.x2 << " x " << k.y1 << ".." << k.y2;
        EXPECT_EQ(view.pzoom, k.zoom == 10 ? 1 : k.zoom == 20 ? 2 : 3);
        EXPECT_TRUE(view.visible(k.x1, k.y1) && view.visible(k.x2, k.y2))
            << k.x1 << ".." << k.x2 << " x " << k.y1 << ".." << k.y2 << " at " << view.dfx << "," << view.dfy;
    }
}

TEST(Autozoom, ANetInViewKeepsTheScrollPositionAndAnEmptyOneGetsTheClosestView) {
    Net net;
    (void)addpla(net, 4, 3);
    (void)addtra(net, 8, 6);
    recount_placed(net);
    View view;
    view.scrfx = 50, view.dfx = 1, view.dfy = 2;
    autozoom(net, view);
    EXPECT_EQ(view.scrfx, 10);
    EXPECT_EQ(view.dfx, 1);
    EXPECT_EQ(view.dfy, 2);
    Net unplaced;
    (void)addpla(unplaced, 0, 0);
    autozoom(unplaced, view);
    EXPECT_EQ(view.scrfx, 10);
}

TEST_F(EditorTest, OneMenuBarHelpLineFollowsAnotherInTheBottomLine) {
    std::vector<std::uint8_t> before;
    host.then([&] { before = tk.screen.pixels(); });  // the editor's screen, with its sliders
    const auto unchanged_above = [&](int rows) {
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < Screen::width; ++x)
                if (at(x, y) != before[std::size_t(y) * Screen::width + std::size_t(x)]) return false;
        return true;
    };
    const auto ink_in_bottom_line = [&](int x1, int x2) {
        for (int y = 463; y < 476; ++y)
            for (int x = x1; x < x2; ++x)
                if (at(x, y) == tk.colours.cframe) return true;
        return false;
    };
    host.move(100, 7);  // over "Test"
    host.move(550, 7);  // over the title: the greeting with the date and time at the right
    host.after(50).then([&] {
        EXPECT_TRUE(unchanged_above(15));  // the menu bar
        EXPECT_TRUE(ink_in_bottom_line(10, 60));
        EXPECT_TRUE(ink_in_bottom_line(600, 637));  // the time is not cut off
    });
    host.move(300, 200);
    // The line is closed; the status line shows the pointer's cell by now.
    host.after(50).then([&] { EXPECT_TRUE(unchanged_above(Screen::max_y - 20)); });
    run_editor();
}

TEST_F(EditorTest, ASelectedTextShowsItsCommentInItsWindow) {
    (void)addtxt(net, 3, 3, 4, 1, 0);
    net.txt[1].comment = "MMMMMMMMMM\r";
    xscroll(c);
    click_cell(3, 3);
    host.after(50).then([&] {
        // The window at (100, 360): the comment's first line stands in its text area.
        int ink = 0;
        for (int y = 375; y < 395; ++y)
            for (int x = 105; x < 200; ++x) ink += at(x, y) == tk.colours.cframe;
        EXPECT_GT(ink, 20);
    });
    run_editor();
    EXPECT_EQ(net.txt[1].comment, "MMMMMMMMMM\r");
    EXPECT_FALSE(doc.modify2);
}

}  // namespace
}  // namespace quorla
