// The mark's handles are on the screen exactly while there is a mark, and taking them off gives
// back every pixel under them: after each step the net area is what a fresh redraw shows.
#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_fixture.h"
#include "editor/mark.h"
#include "editor/paint.h"
#include "net/edits.h"

namespace quorla {
namespace {

struct Handles : EditorTest {
    /// Pixels of the net area that differ from a fresh redraw of the same state on a screen of its
    /// own: the net, then the handles when there is a mark. What open windows cover is not compared.
    int stale_pixels() {
        test::ScriptedHost other;
        Toolkit fresh_tk{other};
        EditorContext fresh{fresh_tk, net, engine, view, ed, settings, doc, services};
        xscroll(fresh);
        showmark(fresh);
        const auto covered = [&](int x, int y) {
            for (int n : tk.windows.order) {
                const Window& w = tk.windows.win[std::size_t(n)];
                if (n != 0 && x >= w.x && x <= w.x + w.dx && y >= w.y && y <= w.y + w.dy) return true;
            }
            return false;
        };
        int stale = 0;
        for (int y = view.ypix1; y <= view.ypix2; ++y)
            for (int x = view.xpix1; x <= view.xpix2; ++x)
                if (!covered(x, y))
                    stale +=
                        at(x, y) != fresh_tk.screen.pixels()[std::size_t(y) * Screen::width + std::size_t(x)];
        return stale;
    }
    /// A step of the script that expects the net area to be a fresh redraw.
    void expect_fresh(const std::string& after) {
        host.after(50).then([this, after] {
            EXPECT_EQ(stale_pixels(), 0) << "after " << after;
            screenshot("handles " + after);
        });
    }
    /// The pixels of the transition window at (532, 212).
    std::vector<std::uint8_t> window_pixels() const {
        std::vector<std::uint8_t> shown;
        for (int y = 212; y <= 452; ++y)
            for (int x = 532; x <= 621; ++x) shown.push_back(at(x, y));
        return shown;
    }
    std::vector<std::uint8_t> kept;
    /// Places at (2, 2) and (6, 2), transitions at (4, 2), (4, 4) and, under the place of the
    /// property windows, (9, 5); arcs from the first place through the first transition to the
    /// second. Each transition takes one time unit.
    void small_net() {
        (void)addpla(net, 2, 2);
        (void)addpla(net, 6, 2);
        (void)addtra(net, 4, 2);
        (void)addtra(net, 4, 4);
        (void)addtra(net, 9, 5);
        for (Index t = 1; t <= net.ntra(); ++t) net.tra[t].parameter1 = 1;
        (void)addkan(net, 1, 1, false);
        (void)addkan(net, 2, 1, true);
        engine.initsim(false);
        doc.loadflag = true;
        xscroll(c);
    }
    /// A band from the top-left of cell (1, 1) to the bottom-right of (6, 2): a group, no window.
    void select_group() { host.drag(view.px(0.2), view.py(0.2), view.px(6.9), view.py(2.9)); }
};

TEST_F(Handles, EachStepLeavesTheNetAreaAsAFreshRedrawShowsIt) {
    struct Case {
        const char* name;
        std::function<void(Handles&)> steps;  // after each step the net area is compared
    } cases[] = {
        {"deselect",
         [](Handles& t) {
             t.click_cell(4, 2);  // the transition: its window opens
             t.expect_fresh("select");
             t.click_cell(8, 6);  // an empty cell closes the window and takes the mark away
             t.expect_fresh("deselect");
         }},
        {"runs",
         [](Handles& t) {
             t.click_cell(4, 2);
             t.host.type("v");  // the selected transition starts: its activity fill is painted
             t.expect_fresh("event");
             t.host.type("r");
             t.expect_fresh("reset");
             t.click_cell(8, 6);
             t.expect_fresh("deselect after runs");
         }},
        {"run under its window",
         [](Handles& t) {
             t.click_cell(9, 5);  // its right handles lie under its window
             t.host.after(50).then([&t] { t.kept = t.window_pixels(); });
             t.host.type("l");
             t.host.after(100).then(
                 [&t] { EXPECT_TRUE(t.window_pixels() == t.kept) << "drawn over the window"; });
             t.host.type("x");
             // The activity fill of a transition under a window is not painted while it is open.
             t.click_cell(8, 2);
             t.expect_fresh("deselect after a run under its window");
         }},
        {"scroll keys",
         [](Handles& t) {
             t.select_group();
             t.expect_fresh("group");
             t.host.type("6");  // the view scrolls right: the handles go with the mark
             t.expect_fresh("scroll right");
             t.host.type("2");
             t.expect_fresh("scroll down");
             t.host.type("7");
             t.expect_fresh("scroll home");
             t.click_cell(8, 6);
             t.expect_fresh("deselect after scrolling");
         }},
        {"sliders",
         [](Handles& t) {
             t.select_group();
             t.host.click(629, 430);  // the vertical slider's down arrow
             t.host.then([&t] { EXPECT_EQ(t.view.dfy, 1); });
             t.expect_fresh("vertical slider");
             t.host.click(610, 449);  // the horizontal slider's right arrow
             t.expect_fresh("horizontal slider");
             t.click_cell(8, 5);
             t.expect_fresh("deselect after sliders");
         }},
        {"drop-down",
         [](Handles& t) {
             t.net.tra[1].verteilung = 'e';  // the list opens scrolled to its fifth row
             t.click_cell(4, 2);
             t.host.click(598, 276);  // the servicetime box's arrow in the window at (532, 212)
             t.host.click(560, 306);  // the list's second row: "unif.2"
             t.click_cell(2, 6);      // a press outside the window ends the dialog
             t.expect_fresh("drop-down");
             t.click_cell(4, 4);  // the other transition: only its handles are drawn
             t.expect_fresh("select another");
             t.click_cell(8, 6);
             t.expect_fresh("deselect after drop-down");
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        net = Net{};
        view = View{};
        view.update_scale();
        ed = EditorState{};
        small_net();
        k.steps(*this);
        run_editor();
        EXPECT_EQ(stale_pixels(), 0);
        if (std::string(k.name) == "drop-down") {
            EXPECT_EQ(net.tra[1].verteilung, 'm');
        }
    }
}

}  // namespace
}  // namespace quorla
