#include "toolkit/progress.h"

#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace quorla {
namespace {

using ProgressTest = ToolkitTest;

TEST_F(ProgressTest, StripFillsByCellsAndLeavesTheDialogCurrent) {
    pattern();
    const auto before = pixels();
    savewindow(tk, 100, 100, 300, 200, true);
    const int dialog = tk.windows.pwin;
    const auto with_dialog = pixels();
    saveprogress(tk, "Saving Model ...");
    setprogress(tk);
    EXPECT_EQ(tk.windows.pwin, dialog);
    EXPECT_EQ(tk.screen.viewport().x1, 100);
    const auto cells = [&] { return count(0, 458, 639, 479, 1) / 64; };  // a cell is 8 x 8 in colour 1
    showprogress(tk, 0.5);
    EXPECT_EQ(cells(), 13);
    showprogress(tk, 1);
    EXPECT_EQ(cells(), 26);
    EXPECT_EQ(count(478, 458, 639, 479, 1), 0);  // the last cell, at 467, ends inside the bar
    timeprogress(tk, 12.7);
    EXPECT_EQ(cells(), 0);  // the time replaces the bar
    EXPECT_EQ(tk.windows.pwin, dialog);
    takeprogress(tk);
    EXPECT_EQ(pixels(), with_dialog);
    EXPECT_EQ(tk.windows.pwin, dialog);
    restorewindow(tk);
    EXPECT_EQ(pixels(), before);
}

TEST_F(ProgressTest, ANewBarLeavesNothingOfTheTimeShownBefore) {
    // Each Solve of an analysis starts a new bar in the strip that shows the previous one's time.
    saveprogress(tk, "Solving Mean ...");
    setprogress(tk);
    const auto fresh = pixels();
    for (double t : {0.05, 1234.0, 12345.0}) {
        timeprogress(tk, t);
        setprogress(tk);
        EXPECT_EQ(pixels(), fresh) << t;
    }
    takeprogress(tk);
}

TEST_F(ProgressTest, AStripOpenedOverAnotherLeavesTheOuterOneToCloseItself) {
    pattern();
    const auto before = pixels();
    {
        ProgressStrip analysis(tk, "Solving Analysis ...");
        savewindow(tk, 65, 125, 520, 230, true);  // the report's window
        { ProgressStrip printing(tk, "Printing Text ..."); }
        restorewindow(tk);
    }
    EXPECT_EQ(tk.windows.order, std::vector<int>{0});
    EXPECT_EQ(tk.progwin, 0);
    EXPECT_EQ(pixels(), before);
}

}  // namespace
}  // namespace quorla
