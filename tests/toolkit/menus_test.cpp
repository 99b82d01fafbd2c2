#include "toolkit/menus.h"

#include "toolkit/textout.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace quorla {
namespace {

struct MenusTest : ToolkitTest {
    MenuBar bar{{"", "File", "Test", "Solve", "Options", "Help"}, {true, true, true, true, true, true}};
    SubMenu file{
        {"New", "Open", "Save", std::string(1, separator_code) + "-----", "Print", "Quit"}, {}, 1, 0, 12};
    void SetUp() override {
        ToolkitTest::SetUp();
        pattern();
        setmenu(tk, bar);
    }
    /// Opens the submenu of title pmen, runs it, closes it; returns its end code.
    int run_sub(SubMenu& sub) {
        setsub(tk, menpos(bar, tk.menu.pmen), sub);
        const int k = getsub(tk, bar, sub);
        takesub(tk);
        return k;
    }
};

TEST_F(MenusTest, TitlesStandAtTheirColumns) {
    std::vector<int> xs;
    for (int i = 1; i <= 5; ++i) xs.push_back(8 * menpos(bar, i) + tk.menu.xmen + 8);
    EXPECT_EQ(xs, (std::vector<int>{24, 72, 120, 176, 248}));
}

TEST_F(MenusTest, BarOpensByHotLetterArrowsEnterAndPress) {
    host.type("o");
    getmenu(tk, bar);
    EXPECT_EQ(tk.input.key, Key::Enter);
    EXPECT_EQ(tk.menu.pmen, 4);
    EXPECT_EQ(tk.menu.pmenname, "Options");
    host.key(Key::Right).key(Key::Home).key(Key::Enter);
    getmenu(tk, bar);
    EXPECT_EQ(tk.menu.pmen, 1);
    // Entering the bar by a press on another title opens it at once; a press below the bar leaves it.
    host.click(125, 5);
    while (!pressed(tk)) {
    }
    getmenu(tk, bar);
    EXPECT_EQ(tk.menu.pmen, 3);
    EXPECT_EQ(tk.input.key, Key::Enter);
    host.click(300, 300);
    getmenu(tk, bar);
    EXPECT_EQ(tk.input.key, Key::Escape);
}

TEST_F(MenusTest, APressOnTheBarOpensTheTitleDrawnUnderIt) {
    // The highlight bars: File 16..63, Test 64..111, Solve 112..167, Options 168..239, Help 240..287.
    const std::pair<int, int> presses[] = {{240, 5}, {16, 1}, {64, 2},  {112, 3}, {168, 4},
                                           {287, 5}, {63, 1}, {111, 2}, {167, 3}, {239, 4}};
    const auto press = [&](int x, bool then_escape) {
        host.press(x, 5);
        if (then_escape) host.key(Key::Escape);
        while (!pressed(tk)) {
        }
        getmenu(tk, bar);
    };
    const auto release = [&](int x) {
        host.release(x, 5);
        while (!pressed(tk)) {
        }
    };
    for (const auto& [x, title] : presses) {
        press(x, false);
        EXPECT_EQ(tk.menu.pmen, title) << "x " << x;
        EXPECT_EQ(tk.input.key, Key::Enter) << "x " << x;
        release(x);
    }
    // Beside the titles a press opens none.
    for (const int x : {8, 300}) {
        press(x, true);
        EXPECT_EQ(tk.menu.pmen, 4) << "x " << x;
        EXPECT_EQ(tk.input.key, Key::Escape) << "x " << x;
        release(x);
    }
}

TEST_F(MenusTest, SubmenuChoosesByKeysAndClicksAndPutsBackTheScreen) {
    const auto before = pixels();
    host.key(Key::Down).key(Key::Down).key(Key::Enter);
    EXPECT_EQ(run_sub(file), Key::Enter);
    EXPECT_EQ(file.top + file.sel, 3);
    EXPECT_EQ(pixels(), before);
    // Down from Save skips the separator; a click chooses with its release.
    host.key(Key::Down).key(Key::Enter);
    EXPECT_EQ(run_sub(file), Key::Enter);
    EXPECT_EQ(file.sel, 5);
    host.click(30, 16 + 13 * 2 + 6);  // the second row
    EXPECT_EQ(run_sub(file), Key::Enter);
    EXPECT_EQ(file.sel, 2);
    // Up from Print lands above the separator; Esc closes.
    file.sel = 5;
    host.key(Key::Up).key(Key::Escape);
    EXPECT_EQ(run_sub(file), Key::Escape);
    EXPECT_EQ(file.sel, 3);
    EXPECT_EQ(pixels(), before);
}

TEST_F(MenusTest, ARowAnswersOnItsWholeHighlightBar) {
    // File's submenu opens at (16, 16); the bar of row 2 spans x 17 to 127 and y 41 to 53, where
    // row 3's bar begins.
    const std::pair<int, int> presses[] = {{17, 47}, {127, 47}, {70, 41}, {70, 53}};
    for (const auto& [x, y] : presses) {
        file.sel = 1;
        host.click(x, y);
        EXPECT_EQ(run_sub(file), Key::Enter) << x << "," << y;
        EXPECT_EQ(file.sel, 2) << x << "," << y;
    }
}

TEST_F(MenusTest, ClicksThatWakeTheScreenSaverChooseNothing) {
    // The saver starts over the open File menu. The click that wakes it lies on the highlighted row,
    // and a quick click on Print follows: only that second click chooses, and it is no double click.
    const auto before = pixels();
    host.key(Key::CtrlS).after(2000).click(30, 16 + 13 * 1 + 6).after(150).click(30, 16 + 13 * 5 + 6);
    EXPECT_EQ(run_sub(file), Key::Enter);
    EXPECT_EQ(file.top + file.sel, 5);
    EXPECT_EQ(pixels(), before);
}

TEST_F(MenusTest, HotLetterChoosesTheLastMatchingEntry) {
    SubMenu sub{{"Place", "Transition", "Arc", "Text"}, {}, 1, 0, 12};
    host.type("t");  // "Transition" and "Text" both hold a T
    EXPECT_EQ(run_sub(sub), Key::Enter);
    EXPECT_EQ(sub.top + sub.sel, 4);
}

TEST_F(MenusTest, LongSubmenuScrollsByPages) {
    SubMenu sub;
    sub.wchars = 10;
    for (int i = 1; i <= 30; ++i) sub.entries.push_back("entry " + std::to_string(i));
    host.key(Key::PgDn).key(Key::PgDn).key(Key::Enter);
    EXPECT_EQ(run_sub(sub), Key::Enter);
    EXPECT_EQ(sub.top, 19);  // the last page aligns with the end
    EXPECT_EQ(sub.sel, 11);
    host.key(Key::CtrlPgUp).key(Key::Down).key(Key::Enter);
    EXPECT_EQ(run_sub(sub), Key::Enter);
    EXPECT_EQ(sub.top + sub.sel, 2);
}

TEST_F(MenusTest, LeftAndRightEndTheSubmenuAndOpenTheNeighbour) {
    tk.menu.pmen = tk.menu.oldpme = 1;
    host.key(Key::Right);
    EXPECT_EQ(run_sub(file), Key::Right);
    EXPECT_EQ(tk.menu.pmen, 2);
    getmenu(tk, bar);  // opens Test at once
    EXPECT_EQ(tk.input.key, Key::Enter);
    tk.menu.pmen = tk.menu.oldpme = 1;
    host.key(Key::Left);
    EXPECT_EQ(run_sub(file), Key::Left);
    EXPECT_EQ(tk.menu.pmen, 1);  // no title to the left: the bar waits on File
}

}  // namespace
}  // namespace quorla
