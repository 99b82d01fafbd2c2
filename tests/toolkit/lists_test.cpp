#include "toolkit/lists.h"

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/directory.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace quorla {
namespace {

struct ListsTest : ToolkitTest {
    static constexpr int wx = 100, wy = 60;
    ListState colours{{"red", "green", "blue", "cyan", "magenta", "yellow", "black"}, 1, 0};
    void open() {
        pattern();
        savewindow(tk, wx, wy, 400, 300, true);
        tk.input.key = Key::None;
    }
    /// Runs dialog passes of a selector at (40, 50) until n events have been seen.
    void passes(int n, int rows) {
        tk.dialog.first = true;
        selectbox(tk, 40, 50, colours, 10, rows, 13);
        for (int i = 0; i < n; ++i) {
            tk.dialog.first = false;
            dialog_wait(tk);
            selectbox(tk, 40, 50, colours, 10, rows, 13);
        }
    }
};

TEST_F(ListsTest, DropDownChoosesARowByClickAndPutsBackTheDialog) {
    open();
    const auto before_list = [&] {
        tk.dialog.first = true;
        selectbox(tk, 40, 50, colours, 10, 4, 13);
        return pixels();
    }();
    const int arrow_x = wx + 40 + 80 + 5, arrow_y = wy + 50;
    // The list opens below the box at (37, 61); row 3 lies 13 pixels a row further down.
    host.click(arrow_x, arrow_y).click(wx + 60, wy + 61 + 13 * 2 + 6);
    tk.dialog.first = false;
    dialog_wait(tk);
    selectbox(tk, 40, 50, colours, 10, 4, 13);
    EXPECT_EQ(colours.top + colours.sel, 3);
    EXPECT_EQ(tk.dialog.act, Act::ListRow);
    EXPECT_EQ(tk.windows.pwin, 1);  // back in the dialog
    // Only the text box changed: the list left nothing behind.
    int changed = 0;
    const auto now = pixels();
    for (std::size_t i = 0; i < now.size(); ++i) changed += now[i] != before_list[i];
    EXPECT_GT(changed, 0);
    EXPECT_EQ(count(wx + 37, wy + 75, wx + 37 + 100, wy + 110, 3), 0);  // no cyan highlight left
}

TEST_F(ListsTest, DropDownByKeyboardAndOpeningUpwards) {
    open();
    host.key(25).key(Key::Down).key(Key::Down).key(Key::Enter);  // Ctrl-Y is the arrow's hot key
    passes(1, -4);
    EXPECT_EQ(colours.top + colours.sel, 3);
    EXPECT_EQ(tk.dialog.act, Act::ListEnter);
    EXPECT_EQ(tk.input.key, Key::Consumed);
    // A longer list scrolls: End of the visible rows, then Down scrolls one entry.
    colours.sel = 1;
    colours.top = 0;
    host.key(25).key(Key::End).key(Key::Down).key(Key::Down).key(Key::Enter);
    passes(1, 4);
    EXPECT_EQ(colours.top, 2);
    EXPECT_EQ(colours.top + colours.sel, 6);
}

TEST_F(ListsTest, ComboBoxTakesClicksAndLeavesLettersToTheDialog) {
    open();
    ListState files;
    for (int i = 0; i < 300; ++i) files.entries.push_back("file" + std::to_string(i));  // any number
    std::string s;
    tk.dialog.first = true;
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    EXPECT_EQ(s, "file0");
    // A click on the third row takes it; a letter returns to the dialog with act unchanged.
    host.click(wx + 60, wy + 61 + 13 * 2 + 6).type("q");
    tk.dialog.first = false;
    dialog_wait(tk);
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    EXPECT_EQ(s, "file2");
    EXPECT_EQ(tk.dialog.act, Act::ListRow);
    dialog_wait(tk);
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    EXPECT_EQ(tk.input.key, 'q');
    host.key(Key::CtrlPgDn).key(Key::Enter);
    dialog_wait(tk);
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    EXPECT_EQ(s, "file299");
    EXPECT_EQ(files.top, 292);
}

TEST_F(ListsTest, AClickOnTheTopEdgeOfTheFirstRowTakesThatRow) {
    open();
    ListState files;
    for (int i = 0; i < 30; ++i) files.entries.push_back("file" + std::to_string(i));
    files.top = 5;
    std::string s;
    tk.dialog.first = true;
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    // The list's first row begins one pixel below its top at 61; its top pixels belong to it too, so a
    // click there takes the row rather than scrolling the list.
    host.click(wx + 60, wy + 61 + 2);
    tk.dialog.first = false;
    dialog_wait(tk);
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    EXPECT_EQ(files.top, 5);
    EXPECT_EQ(s, "file5");
}

TEST_F(ListsTest, EachRowAnswersOnEveryPixelOfItsBar) {
    open();
    ListState files;
    for (int i = 0; i < 30; ++i) files.entries.push_back("file" + std::to_string(i));
    std::string s;
    tk.dialog.first = true;
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    // The list lies at (37, 61), 8 rows of 13 pixels; right of the texts its bars are plain.
    const int x = wx + 37 + 80;
    for (int y = wy + 62; y < wy + 61 + 13 * 8; ++y) {
        host.click(x, y);
        tk.dialog.first = false;
        dialog_wait(tk);
        selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
        EXPECT_EQ(at(x, y), 3) << "pixel row " << y - wy - 61 << " of the list, row " << files.sel
                               << " chosen";
        EXPECT_EQ(files.top, 0);
    }
}

TEST_F(ListsTest, LongRowsAndTextsStayInsideTheirBoxes) {
    open();
    ListState files;
    for (int i = 0; i < 12; ++i) files.entries.push_back("file" + std::to_string(i));
    files.entries.push_back("Very long name.with.dots.pel");
    files.entries.push_back("another very long name.pel");
    const auto outside_ink = [&] {
        // Right of the combo box and its slider: the list is 8 * 12 + 20 = 116 wide from x 37.
        return count(wx + 37 + 117, wy + 40, wx + 300, wy + 61 + 13 * 8, tk.colours.cframe);
    };
    std::string s;
    tk.dialog.first = true;
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    const int before = outside_ink();
    // The last page brings the long rows into view, and Enter takes the last row into the text box.
    host.key(Key::CtrlPgDn).key(Key::Enter);
    tk.dialog.first = false;
    dialog_wait(tk);
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
    EXPECT_EQ(s, "another very long name.pel");  // the text keeps the whole entry
    EXPECT_EQ(outside_ink(), before);
}

TEST_F(ListsTest, PagingKeysMoveByWholePagesAndStopAtTheEnds) {
    // 30 entries in 8 rows: the last page starts at entry 23 (top 22).
    struct Case {
        std::vector<int> keys;
        int top, sel;
    };
    const Case cases[] = {
        {{Key::PgDn}, 8, 1},
        {{Key::PgDn, Key::PgDn, Key::PgDn}, 22, 8},  // the last page aligns with the end
        {{Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn}, 22, 8},
        {{Key::CtrlPgDn, Key::PgUp}, 14, 8},
        {{Key::CtrlPgDn, Key::PgUp, Key::PgUp, Key::PgUp}, 0, 1},
        {{Key::End, Key::Down}, 1, 8},
        {{Key::End, Key::Down, Key::Home, Key::Up}, 0, 1},
        {{Key::CtrlPgDn, Key::CtrlPgUp}, 0, 1},
        {{Key::Up}, 0, 1},
    };
    open();
    for (const Case& c : cases) {
        ListState files;
        for (int i = 0; i < 30; ++i) files.entries.push_back("file" + std::to_string(i));
        std::string s;
        tk.dialog.first = true;
        selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
        for (int k : c.keys) host.key(k);
        host.key(Key::Enter);
        tk.dialog.first = false;
        dialog_wait(tk);
        selectbox2(tk, 40, 50, files, 12, 8, 13, s, false);
        EXPECT_EQ(files.top, c.top) << c.keys.size() << " keys, first " << c.keys[0];
        EXPECT_EQ(files.sel, c.sel) << c.keys.size() << " keys, first " << c.keys[0];
    }
}

struct DirectoryTest : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / unique_name("quorla_readdir_test");
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Models");
        std::filesystem::create_directories(dir / "old.pel");  // a folder that matches the mask
        for (const char* f : {"AB.PEL", "queue model.pel", "a.b.c.pel", "longername_here.pel", "note.txt"})
            std::ofstream(dir / f) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(DirectoryTest, RowsLookAlignedAndKeepTheirTrueNames) {
    const DirListing l = readdir(dir.string() + "/", "*.pel");
    std::vector<std::pair<std::string, std::string>> rows;
    for (const DirRow& r : l.rows) rows.emplace_back(r.shown, r.true_name);
    EXPECT_EQ(l.nsub, 3);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                        {"..", ".."},
                        {"MODELS", "Models"},
                        {"OLD     .PEL", "old.pel"},
                        {"a       .b.c", "a.b.c.pel"},
                        {"ab      .pel", "AB.PEL"},
                        {"longername_here.pel", "longername_here.pel"},
                        {"queue model.pel", "queue model.pel"},
                    }));
    EXPECT_TRUE(readdir("/", "*.*").rows.empty() || readdir("/", "*.*").rows.front().shown != "..");
    EXPECT_TRUE(readdir(dir.string() + "/missing/", "*.*").rows.empty());
}

TEST(DirectoryRows, APointAtPositionOneToEightLinesUpTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {".hidden", "        .hid"},       // position 1
        {"a.pel", "a       .pel"},         // position 2
        {"abcdefgh.pel", "abcdefgh.pel"},  // position 9: as it is
        {"abcdefg.pelx", "abcdefg .pel"},  // position 8
        {"abcdefgh.pelx", "abcdefgh.pelx"}, {"noext", "noext"},
    };
    for (const auto& [name, row] : cases) EXPECT_EQ(dir_row_name(name), row) << name;
}

TEST_F(DirectoryTest, MasksPathsAndDrives) {
    EXPECT_TRUE(mask_matches("*.pel", "Queue.PEL"));
    EXPECT_FALSE(mask_matches("*.pel", "queue.pelx"));
    EXPECT_TRUE(mask_matches("a?c.*", "abc.txt"));
    EXPECT_TRUE(existpath(dir.string() + "/Models/"));
    EXPECT_FALSE(existpath(dir.string() + "/nothing/"));
    int current = 0;
    EXPECT_EQ(readdrive(current), std::vector<std::string>{"[-C-]"});
    EXPECT_EQ(current, 1);
}

TEST_F(DirectoryTest, AFolderThatCannotBeListedIsNotEntered) {
    // As an ordinary user (nobody, when the test runs as root, so that the permission binds).
    std::filesystem::permissions(dir / "Models", std::filesystem::perms::none);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        const bool ok = existpath(dir.string() + "/") && !existpath(dir.string() + "/Models/");
        ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::permissions(dir / "Models", std::filesystem::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "exit " << WEXITSTATUS(status);
}

}  // namespace
}  // namespace quorla

namespace quorla {
namespace {

TEST_F(ListsTest, ADropDownsSliderLeavesTheDialogsSliderOfItsNumberWhereItWas) {
    open();
    int pos = 0;  // the dialog's own slider 1, drawn at its top
    tk.dialog.first = true;
    (void)slider(tk, 370, 10, 17, 200, pos, 10, 100, 1);
    colours.top = 2;  // the list opens scrolled, its slider further down
    host.key(25).key(Key::Enter);
    passes(1, 4);
    EXPECT_EQ(tk.dialog.act, Act::ListEnter);
    tk.dialog.first = false;
    tk.input.key = Key::None;
    EXPECT_FALSE(slider(tk, 370, 10, 17, 200, pos, 10, 100, 1)) << "taken for a move";
    EXPECT_EQ(pos, 0);
}

TEST_F(ListsTest, DropDownReturnsToTheWindowThatWasCurrent) {
    pattern();
    savewindow(tk, 0, 300, 200, 100, true);  // a window below the dialog, closed while the dialog stays
    const int below = tk.windows.pwin;
    activewindow(tk, 0);
    savewindow(tk, wx, wy, 400, 200, true);
    const int dialog = tk.windows.pwin;
    activewindow(tk, below);
    restorewindow(tk);  // its slot is free again, so the list takes a slot below the dialog's
    ASSERT_EQ(tk.windows.pwin, dialog);
    host.key(25).key(Key::Enter);
    passes(1, 4);
    EXPECT_EQ(tk.windows.pwin, dialog);
    EXPECT_EQ(tk.screen.viewport().x1, wx);
}

}  // namespace
}  // namespace quorla

namespace quorla {
namespace {

TEST_F(ListsTest, EditableComboBoxTakesATypedName) {
    open();
    ListState files{{"a.pel", "b.pel"}, 1, 0};
    std::string s = "noname.pel";
    const auto pass = [&] {
        tk.dialog.first = false;
        dialog_wait(tk);
        selectbox2(tk, 40, 50, files, 12, 8, 13, s, true);
    };
    tk.dialog.first = true;
    host.click(wx + 300,
               wy + 250);  // the short list takes the drawing pass's events: a press outside ends it
    selectbox2(tk, 40, 50, files, 12, 8, 13, s, true);
    EXPECT_EQ(s, "noname.pel");
    EXPECT_EQ(tk.dialog.act, Act::ListOutside);
    pass();  // the release, outside
    host.click(wx + 44, wy + 52).type("mine.pel").key(Key::Enter);
    pass();
    EXPECT_EQ(s, "mine.pel");
    EXPECT_EQ(tk.dialog.act, Act::Edited);
    host.click(wx + 60, wy + 61 + 13 + 6);  // the second row
    pass();
    EXPECT_EQ(s, "b.pel");
}

}  // namespace
}  // namespace quorla
