/*
 * Opens, stacks and closes windows on the fixture's screen and compares pixel snapshots taken
 * before and after, so a window that fails to put back its background shows up as a difference.
 * Most tests paint the pattern first, since a blank screen would hide such errors. The current
 * window is held as an index in tk.windows.pwin, where 0 stands for the bare screen, and
 * restorewindow closes whichever window is current.
 */
#include "toolkit/windows.h"

#include "toolkit/dialog.h"
#include "toolkit_fixture.h"

namespace quorla {
namespace {

using WindowsTest = ToolkitTest;

TEST_F(WindowsTest, EveryWindowPutsBackExactlyWhatItCovered) {
    for (bool shadow : {true, false}) {
        // Overrides the setting from SetUp, so restoring is checked both with and without shadows.
        tk.colours.shadowc = shadow;
        pattern();
        const auto before = pixels();
        savewindow(tk, 100, 80, 200, 120, true);
        savewindow(tk, 30, 40, 150, 90, false);  // relative to the first window
        savewindow2(tk, 10, 10, 60, 40, 3);
        // Without this check the test would also pass if the windows drew nothing.
        EXPECT_NE(pixels(), before);
        restorewindow(tk);
        restorewindow(tk);
        restorewindow(tk);
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(tk.windows.pwin, 0);
        EXPECT_EQ(nwin(tk), 0);
    }
}

TEST_F(WindowsTest, NestedWindowLiesRelativeToItsParent) {
    savewindow(tk, 100, 80, 200, 120, true);
    savewindow(tk, 30, 40, 150, 90, false);
    // Parent origin plus offset: 100 + 30 = 130 across and 80 + 40 = 120 down.
    EXPECT_EQ(current_window(tk).x, 130);
    EXPECT_EQ(current_window(tk).y, 120);
    EXPECT_EQ(tk.screen.viewport().x1, 130);
}

TEST_F(WindowsTest, ClosingAWindowOutOfOrderLeavesNoStalePictureOverOneStillOpen) {
    pattern();
    const auto before = pixels();
    savewindow(tk, 100, 100, 200, 150, true);
    const int first = tk.windows.pwin;
    // Makes the screen current again before the second window opens, so it is not opened from
    // inside the first.
    activewindow(tk, 0);
    savewindow(tk, 200, 150, 200, 150, true);  // overlaps the first
    winframe(tk, "Second", 1);
    const auto with_both = pixels();
    activewindow(tk, first);
    restorewindow(tk);
    // The second window is intact, and the first is gone where the second does not cover it.
    EXPECT_EQ(at(250, 200), with_both[200 * 640 + 250]);
    // x = 150 is inside the first window (from 100) but left of the second (from 200), so the
    // pattern must be back.
    EXPECT_EQ(at(150, 150), before[150 * 640 + 150]);
    EXPECT_EQ(nwin(tk), tk.windows.pwin);
    restorewindow(tk);
    EXPECT_EQ(pixels(), before);
}

TEST_F(WindowsTest, ReopeningBackgroundWindowsInTurnNeverRunsOutOfSlots) {
    pattern();
    const auto before = pixels();
    const auto open_back = [&](int x) {
        activewindow(tk, 0);
        savewindow(tk, x, 50, 150, 100, true);
        tk.windows.win[static_cast<std::size_t>(tk.windows.pwin)].back = true;
        const int slot = tk.windows.pwin;
        activewindow(tk, 0);
        return slot;
    };
    // Keep the returned slots: activewindow takes them, and each reopening may give a different
    // one.
    int calendar = open_back(20), queue = open_back(300);
    for (int round = 0; round < 40; ++round) {
        activewindow(tk, calendar);
        restorewindow(tk);
        calendar = open_back(20);
        activewindow(tk, queue);
        restorewindow(tk);
        queue = open_back(300);
    }
    // Slot 0 plus two open windows makes three, so 80 reopenings must reuse freed slots.
    EXPECT_LE(tk.windows.win.size(), 3u);
    EXPECT_EQ(tk.windows.order.size(), 3u);
    // A dialog over a background window lies on the screen.
    activewindow(tk, queue);
    savewindow(tk, 10, 10, 50, 50, true);
    EXPECT_EQ(current_window(tk).x, 10);
    restorewindow(tk);
    EXPECT_EQ(tk.screen.viewport().x1, 0);  // the top is a background window: the screen is the viewport
    activewindow(tk, calendar);
    restorewindow(tk);
    activewindow(tk, queue);
    restorewindow(tk);
    EXPECT_EQ(pixels(), before);
}

TEST_F(WindowsTest, BoxesAndFrames) {
    tk.screen.set_full_viewport();
    tk.screen.clear_viewport();
    // A zero width or height draws nothing; otherwise both ends count, so 2 by 3 fills 3 * 4 = 12
    // pixels.
    boxcol(tk, 10, 10, 0, 20, 4);
    boxcol(tk, 10, 10, 20, 0, 4);
    EXPECT_EQ(count(0, 0, 639, 479, 4), 0);
    boxcol(tk, 10, 10, 2, 3, 4);
    EXPECT_EQ(count(0, 0, 639, 479, 4), 12);  // (10, 10)-(12, 13)
    tk.dialog.first = false;
    framestr(tk, 100, 100, 50, 50, "group");
    EXPECT_EQ(count(0, 0, 639, 479, tk.colours.cedge2), 0);
    tk.dialog.first = true;
    framestr(tk, 100, 100, 50, 50, "group");
    EXPECT_GT(count(0, 0, 639, 479, tk.colours.cedge2), 0);
}

TEST_F(WindowsTest, MessageBoxesCloseOnTheirButtonsAndKeys) {
    pattern();
    const auto before = pixels();
    // Input is queued before the box opens, and TearDown fails if any step is left over. The click
    // lands at (320, 250).
    host.then([&] { screenshot("message_ok"); }).click(220 + 60 + 40, 210 + 30 + 10);
    ok(tk, 220, 210, "Printer not ready");
    host.key(Key::Enter);
    ok(tk, 220, 210, "Printer not ready");
    host.key(Key::Escape);
    watchstr(tk, "Nothing to show");
    EXPECT_EQ(pixels(), before);
}

}  // namespace
}  // namespace quorla
