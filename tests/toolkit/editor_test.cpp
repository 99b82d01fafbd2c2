#include "toolkit/editor.h"

#include <filesystem>

#include "platform/files.h"
#include "toolkit/help.h"
#include "toolkit/windows.h"
#include "toolkit_fixture.h"

namespace quorla {
namespace {

namespace fs = std::filesystem;

struct EditorTest : ToolkitTest {
    fs::path dir = fs::temp_directory_path() / unique_name("quorla_editor_test");
    std::string long_line = "place p1 " + std::string(69, 'c') + " x100 y100";  // 88 characters
    static constexpr int ex = 65, ey = 125;  // the editor window on the screen
    void SetUp() override {
        ToolkitTest::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(write_file_safely(path("model.pel"),
                                      text_file({"net queue", long_line, "transition t1", "end"})));
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        fs::remove_all(dir);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    EditRequest request(const std::string& title) const {
        EditRequest r;
        r.title = title;
        r.dir = dir.string() + "/";
        r.name = "model.pel";
        return r;
    }
    /// A click on line row (of the window) at column col.
    void click_text(int row, int col) { host.click(ex + 6 * col + 2, ey + 10 * row + 21); }
    void ctrl(char c) { host.key(c & 31); }
};

TEST_F(EditorTest, RoundOfEditingEndsInTheExpectedFileAndBackup) {
    const std::string original = *read_file(path("model.pel"));
    click_text(3, 1);
    host.type("# ").key(Key::End).key(Key::Enter).type("arc a1");            // type and split
    host.key(Key::Down).key(Key::Home).key(Key::Backspace).key(Key::Enter);  // join, split again
    host.key(Key::Up).key(Key::Up).key(Key::Backspace);  // join onto the 88-character line
    host.key(Key::Down).key(Key::Home);
    ctrl('b');
    host.key(Key::End);
    ctrl('k');
    host.type("k");  // block "arc a1"
    host.key(Key::Down).key(Key::Home);
    ctrl('c');  // copy it before "end"
    host.key(Key::CtrlPgUp);
    ctrl('v');  // move the copy to the top
    ctrl('f');
    host.click(ex + 170 + 54, ey + 75 + 32).type("queue").key(Key::Enter);  // find
    host.type("X");
    host.key(Key::F2).click(ex + 140 + 19, ey + 75 + 63).type("model").key(Key::Enter);  // Save As
    host.key(Key::Escape);
    std::string filename = "old.pel";
    pattern();
    const auto screen = pixels();
    const EditResult r = editfile(tk, request("EDIT"), &filename);
    EXPECT_EQ(pixels(), screen);  // the editor and its dialogs put back what they covered
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(filename, "model.pel");
    EXPECT_EQ(*read_file(path("model.pel")),
              text_file({"arc a1net Xqueue", long_line + "# transition t1", "arc a1", "end"}));
    EXPECT_EQ(*read_file(path("model.peb")), original);
}

TEST_F(EditorTest, ModifiedTextAsksBeforeItIsAbandoned) {
    // A file that happens to bear a work file's name is neither used nor touched.
    ASSERT_TRUE(write_file_safely(path("model.edt"), "not mine"));
    const auto files_before = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    host.type("x").key(Key::Escape);
    host.key(Key::Right).key(Key::Enter);   // Cancel: back to the editor, edits intact
    host.key(Key::Escape).key(Key::Enter);  // Ok: abandoned
    const EditResult r = editfile(tk, request("EDIT"));
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(*read_file(path("model.pel")), text_file({"net queue", long_line, "transition t1", "end"}));
    EXPECT_EQ(*read_file(path("model.edt")), "not mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), files_before);
}

TEST_F(EditorTest, TheWindowsCloseButtonAsksBeforeModifiedTextIsLost) {
    int closes = 0;
    tk.on_close = [&] { ++closes; };
    host.type("x").close_window().wait(50);
    host.key(Key::Right).key(Key::Enter);          // Cancel: the close is not passed on, the edits stay
    host.close_window().wait(50).key(Key::Enter);  // Ok: abandoned, and the close goes on to the program
    host.key(Key::Escape).key(Key::Enter);         // the program went on here: Exit asks again
    const EditResult r = editfile(tk, request("EDIT"));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(*read_file(path("model.pel")), text_file({"net queue", long_line, "transition t1", "end"}));
    // Unchanged text closes at once.
    host.close_window().wait(50).key(Key::Escape);
    (void)editfile(tk, request("EDIT"));
    EXPECT_EQ(closes, 2);
}

TEST_F(EditorTest, SavingOverABlankFileKeepsTheBackupThere) {
    // File/New leaves a blank model file and keeps the model it held as the backup: the first save
    // of the text typed there must not put the blank file in that backup's place.
    ASSERT_TRUE(write_file_safely(path("model.pel"), " \r\n"));
    ASSERT_TRUE(write_file_safely(path("model.peb"), "p kept 1 f\r\n"));
    host.type("p new 1 f").key(Key::F2).click(ex + 140 + 19, ey + 75 + 63).key(Key::Enter);
    host.key(Key::Escape);
    EXPECT_TRUE(editfile(tk, request("EDIT")).saved);
    EXPECT_EQ(*read_file(path("model.pel")), text_file({"p new 1 f "}));
    EXPECT_EQ(*read_file(path("model.peb")), "p kept 1 f\r\n");
}

TEST_F(EditorTest, SavingUnderANameInOtherCaseWritesOverTheFileOfThatName) {
    const std::string original = *read_file(path("model.pel"));
    host.type("q").key(Key::F2).click(ex + 140 + 19, ey + 75 + 63).type("MODEL.pel").key(Key::Enter);
    host.key(Key::Escape);
    EXPECT_TRUE(editfile(tk, request("EDIT")).saved);
    EXPECT_EQ(read_file(path("model.pel"))->rfind("qnet queue", 0), 0u);
    EXPECT_EQ(*read_file(path("model.peb")), original);
    EXPECT_FALSE(fs::exists(path("MODEL.pel")));
    EXPECT_FALSE(fs::exists(path("MODEL.peb")));
}

TEST_F(EditorTest, SavingAnotherTextKeepsTheModelNameAndFailuresKeepTheEdits) {
    std::string filename = "model.pel";
    host.type("y").key(Key::F2).click(ex + 140 + 19, ey + 75 + 63).type("stats.tst").key(Key::Enter);
    host.key(Key::Escape);
    EditResult r = editfile(tk, request("Place Statistics"), &filename);
    EXPECT_TRUE(r.saved);
    EXPECT_EQ(filename, "model.pel");
    EXPECT_TRUE(file_exists(path("stats.tst")));
    // A name that cannot be written: "Can`t create file", and the text stays modified.
    host.type("z").key(Key::F2).click(ex + 140 + 19, ey + 75 + 63).type("no/where").key(Key::Enter);
    host.key(Key::Enter);                   // the message box
    host.key(Key::Escape).key(Key::Enter);  // still modified: asks, Ok abandons
    r = editfile(tk, request("Place Statistics"), &filename);
    EXPECT_FALSE(r.saved);
}

TEST_F(EditorTest, SecondSearchFindsTheNextOccurrenceAndAMissShowsAMessage) {
    ASSERT_TRUE(write_file_safely(path("model.pel"), text_file({"ab ab", "x", "ab"})));
    const int fx = ex + 170 + 54, fy = ey + 75 + 32;
    ctrl('f');
    host.click(fx, fy).type("ab").key(Key::Enter);
    ctrl('f');
    host.key(Key::Enter);  // the previous text is offered again: the next "ab" is on line 3
    ctrl('f');
    host.key(Key::Enter).key(Key::Enter);  // no further one: the message box closes on Enter
    host.key(Key::Escape);
    const EditResult r = editfile(tk, request("EDIT"));
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.col, 1);
}

TEST_F(EditorTest, TheLineNumberOfALongTextStaysInsideItsBoxAndLeavesNoDigitBehind) {
    ASSERT_TRUE(write_file_safely(path("model.pel"), text_file(std::vector<std::string>(12000, "x"))));
    const int sy = ey + maxedit * 10 + 28;  // the status line
    std::vector<std::uint8_t> at_first;
    const auto status = [&] {
        std::vector<std::uint8_t> p;
        for (int y = sy; y < sy + 20; ++y)
            for (int x = ex + 4; x < ex + 268; ++x) p.push_back(at(x, y));
        return p;
    };
    host.then([&] { at_first = status(); });
    host.key(Key::CtrlPgDn).then([&] { screenshot("editor_line_12000"); });
    host.key(Key::CtrlPgUp).then([&] { EXPECT_EQ(status(), at_first); });  // back at line 1
    host.key(Key::Escape);
    (void)editfile(tk, request("EDIT"));
}

TEST_F(EditorTest, TheCursorBehindColumn80LeavesTheSliderWhole) {
    ASSERT_TRUE(write_file_safely(path("model.pel"), text_file({std::string(79, 'R'), "Q"})));
    std::vector<std::uint8_t> edge;
    const auto slider_edge = [&] {
        std::vector<std::uint8_t> p;
        for (int y = ey + 22; y < ey + 22 + maxedit * 10 + 6; ++y)
            for (int x = ex + 493; x < ex + 496; ++x) p.push_back(at(x, y));
        return p;
    };
    host.then([&] { edge = slider_edge(); });
    host.key(Key::End).type("z").then([&] { EXPECT_EQ(slider_edge(), edge); });  // the cursor in column 81
    host.key(Key::Down).then([&] { EXPECT_EQ(slider_edge(), edge); });           // and erased there
    host.key(Key::Escape).key(Key::Enter);
    (void)editfile(tk, request("EDIT"));
}

TEST_F(EditorTest, ASearchGoesOnPastAMatchBeyondColumn80) {
    ASSERT_TRUE(write_file_safely(path("model.pel"), text_file({std::string(84, '.') + "ab", "x", "ab"})));
    const int fx = ex + 170 + 54, fy = ey + 75 + 32;
    ctrl('f');
    host.click(fx, fy).type("ab").key(Key::Enter);  // line 1, column 85: the cursor stands at 80
    ctrl('f');
    host.key(Key::Enter);  // the next one is on line 3
    host.key(Key::Escape);
    const EditResult r = editfile(tk, request("EDIT"));
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.col, 1);
}

TEST_F(EditorTest, ADoubleClickInTheTextPlacesTheCursorAndSplitsNoLine) {
    host.double_click(ex + 6 * 3 + 2, ey + 10 * 2 + 21);  // line 2, column 3
    host.key(Key::Escape);                                // nothing changed: the editor closes without asking
    const EditResult r = editfile(tk, request("EDIT"));
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.col, 3);
}

TEST_F(EditorTest, HelpOpensAtItsTopicAndKeepsItsTextForTheRun) {
    ASSERT_TRUE(write_file_safely(path("English.hlp"),
                                  text_file({"intro", "  FILE", "file menu", "  FILE NEW", "new"})));
    tk.basedir = dir.string() + "/";
    EXPECT_EQ(help_topic("File New  Ctrl-N"), "FILE NEW");
    host.key(Key::Escape);
    help(tk, "File New  Ctrl-N");
    EXPECT_EQ(tk.help_text.size(), 5u);
    fs::remove(path("English.hlp"));
    host.type("q").key(Key::Escape).key(Key::Enter);
    help(tk, "File");                       // still shown from this run's text
    EXPECT_EQ(tk.help_text[1], "  qFILE");  // the cursor stood on the topic
}

TEST(TextBufferTest, BlocksMoveWithoutLosingOrDoublingText) {
    TextBuffer t{{"one two", "three", "four"}};
    // Copy "two" + line end + "thr" to the start of "four".
    TextBlock b = t.copy_block({{1, 5}, {2, 4}}, {3, 1}, false);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"one two", "three", "two", "thrfour"}));
    EXPECT_EQ(b.begin, (TextPos{3, 1}));
    EXPECT_EQ(b.end, (TextPos{4, 4}));
    // Move it back before "one".
    b = t.copy_block(b, {1, 1}, true);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"two", "throne two", "three", "four"}));
    // Moving a block onto itself changes nothing.
    const auto before = t.lines;
    t.copy_block({{2, 1}, {2, 4}}, {2, 2}, true);
    EXPECT_EQ(t.lines, before);
}

TEST(TextBufferTest, LongLinesKeepWhatLiesBeyondTheWindow) {
    const std::string tail(20, 't');
    TextBuffer t{{std::string(80, 'a') + tail, "b"}};
    EXPECT_FALSE(t.insert_char({1, 81}, 'x'));  // beyond the shown columns
    EXPECT_EQ(t.backspace({2, 1}), (TextPos{1, 80}));
    EXPECT_EQ(t.lines[0], std::string(80, 'a') + tail + "b");
    t.split({1, 81});
    EXPECT_EQ(t.lines, (std::vector<std::string>{std::string(80, 'a'), tail + "b"}));
    EXPECT_TRUE(t.insert_char({2, 30}, 'z'));  // beyond the end: padded with blanks
    EXPECT_EQ(t.lines[1].size(), 30u);
}

TEST(TextBufferTest, TypingGoesIntoLinesWiderThanTheWindowUpToTheLongestLineReadWhole) {
    // The model writer's lines are 81 characters wide and more; a line of 255 is as long as a
    // reader takes it.
    const std::string written = "p P1       5         f " + std::string(50, ' ') + "x1  y1  ";
    ASSERT_EQ(written.size(), 81u);
    struct Case {
        std::string line;
        TextPos at;
        bool typed;
    };
    const Case cases[] = {{written, {1, 12}, true},
                          {std::string(80, 'a'), {1, 80}, true},
                          {std::string(254, 'a'), {1, 1}, true},
                          {std::string(255, 'a'), {1, 1}, false},
                          {written, {1, 81}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.size());
        TextBuffer t{{c.line}};
        EXPECT_EQ(t.insert_char(c.at, '7'), c.typed);
        std::string want = c.line;
        if (c.typed) want.insert(std::size_t(c.at.col - 1), 1, '7');
        EXPECT_EQ(t.lines[0], want);
    }
}

TEST(EditorNamesTest, BackupAndSaveAsNames) {
    EXPECT_EQ(backup_name("model.pel"), "model.peb");
    EXPECT_EQ(backup_name("noname.tst"), "noname.tsb");
    EXPECT_EQ(save_as_name("other", "noname.tst"), "other.tst");
    EXPECT_EQ(save_as_name("", "noname.tst"), "noname.tst");
    EXPECT_EQ(save_as_name("a.txt", "noname.tst"), "a.txt");
    EXPECT_EQ(save_as_name("../other", "noname.tst"), "../other.tst");  // a typed folder keeps its points
    EXPECT_EQ(save_as_name("other", "v1.0/noname"), "other");
}

}  // namespace
}  // namespace quorla

namespace quorla {
namespace {

TEST_F(EditorTest, TextElementModeEditsInsideTheCallersWindow) {
    ASSERT_TRUE(write_file_safely(path("quorla.tex"), text_file({"hello", "world"})));
    savewindow(tk, 60, 100, 520, 110, true);  // the property window
    EditRequest r = request("Text");
    r.name = "quorla.tex";
    r.rows = 4;
    TextElementValues values{0, 3};  // a stored size below 1 must not lock the fields
    host.click(60 + 6 * 6 + 2, 100 + 10 + 21).type("!");
    host.click(600, 400);  // a press outside the window ends the mode
    const EditResult res = editfile(tk, r, nullptr, &values);
    EXPECT_EQ(res.text, "hello!\rworld\r");
    EXPECT_EQ(res.line_count, 2);
    EXPECT_EQ(values.frame, 3);
    EXPECT_EQ(tk.windows.pwin, 1);  // the caller's window stays open and current
}

TEST_F(EditorTest, TextElementModeCanOnlyShowTheText) {
    // The first pass of a property window shows the comment at once and waits for nothing: the script
    // holds no step, so any wait would fail the test.
    savewindow(tk, 60, 100, 520, 110, true);
    const auto before = pixels();
    EditRequest r = request("Text");
    r.rows = 4;
    r.draw_only = true;
    std::vector<std::string> lines{"hello", "world"};
    TextElementValues values{20, 2};
    const EditResult res = editfile(tk, r, nullptr, &values, &lines);
    EXPECT_EQ(res.text, "hello\rworld\r");
    EXPECT_EQ(values.size, 20);
    EXPECT_EQ(values.frame, 2);
    // The text stands in the window: the rows of "hello" changed, in the text colour.
    EXPECT_NE(pixels(), before);
    EXPECT_GT(count(60 + 10, 100 + 22, 60 + 490, 100 + 31, tk.colours.cframe), 10);
    EXPECT_EQ(tk.windows.pwin, 1);
}

}  // namespace
}  // namespace quorla
