// Edit Text: a broken model opened at its error, mended in the editor and read back; and what the
// menus and lists refer to afterwards.
#include "shell/app_fixture.h"
#include "shell/filemenu.h"
#include "shell/modelio.h"

namespace quorla::testing {
namespace {

using EditText = ShellApp;

TEST_F(EditText, ABrokenModelIsMendedAtItsErrorAndReadBack) {
    std::string text = shell_data("parallel.pel");
    const std::string line = "m 1 15\n";
    text.replace(text.find(line), line.size(), "m 1 ?15\n");  // a stray character in the count of line 3
    put_file(dir + "parallel.pel", text);
    host.key(13);  // closes the syntax error
    EXPECT_FALSE(open_model_file(app, dir, "parallel.pel"));
    EXPECT_EQ(app.shellstate.linenr, 3);
    EXPECT_FALSE(app.menubar.active[2]);  // Test is disabled with the empty model
    // File/Edit Text opens the editor at the error: Del removes the character, F2 and Enter store
    // the text, Esc closes the editor, and the model is read again.
    host.key('E').key(Key::Del).key(Key::F2).key(13).key(27).key(27);
    filemenu(app);
    EXPECT_TRUE(app.loadflag);
    EXPECT_EQ(app.net.npla(), 3u);
    EXPECT_EQ(split_lines(file_text(dir + "parallel.pel")), split_lines(shell_data("parallel.pel")));
    EXPECT_TRUE(app.menubar.active[2]);  // Test and Solve follow the model read back
    EXPECT_TRUE(app.menubar.active[3]);
}

TEST_F(EditText, TheEditorShowsTheLinesThatTheReaderCountsWhateverTheLineEnds) {
    // The same broken model with each kind of line end: the editor opens on the line of the error,
    // where one Del mends it.
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
        std::string text;
        for (const std::string& l : split_lines(shell_data("parallel.pel")))
            text += (l == "m 1 15" ? "m 1 ?15" : l) + end;
        put_file(dir + "parallel.pel", text);
        host.key(13);  // closes the syntax error
        EXPECT_FALSE(open_model_file(app, dir, "parallel.pel"));
        EXPECT_EQ(app.shellstate.linenr, 3);
        host.key('E').key(Key::Del).key(Key::F2).key(13).key(27).key(27);
        filemenu(app);
        EXPECT_TRUE(app.loadflag);
        EXPECT_EQ(app.net.npla(), 3u);
    }
}

TEST_F(EditText, TheEditorsSaveKeepsAModelNameWithABlankWhole) {
    put_file(dir + "my.pel", shell_data("queues.pel"));
    put_file(dir + "my model.pel", shell_data("parallel.pel"));
    ASSERT_TRUE(open_model_file(app, dir, "my model.pel"));
    // Edit Text; F2 shows Save As with the model's name, Enter takes it; Esc, Esc.
    host.key('E').key(Key::F2).key(13).key(27).key(27);
    filemenu(app);
    EXPECT_EQ(app.filename, "my model.pel");
    EXPECT_EQ(app.net.npla(), 3u);
    EXPECT_EQ(split_lines(file_text(dir + "my model.pel")), split_lines(shell_data("parallel.pel")));
    EXPECT_EQ(file_text(dir + "my model.peb"), shell_data("parallel.pel"));
    EXPECT_EQ(file_text(dir + "my.pel"), shell_data("queues.pel"));
    EXPECT_EQ(files(), (std::vector<std::string>{"my model.peb", "my model.pel", "my.pel", "quorla.rem"}));
}

TEST_F(EditText, AGoodModelOpensAtItsTopAfterAnEarlierError) {
    std::string broken = shell_data("parallel.pel");
    broken.replace(broken.find("m 1 15"), 6, "m 1 ?15");
    put_file(dir + "broken.pel", broken);
    copy_data("parallel.pel");
    host.key(13);  // closes the syntax error
    EXPECT_FALSE(open_model_file(app, dir, "broken.pel"));
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    // Edit Text: Del takes the first character of the first line; F2, Enter, Esc, Esc.
    host.key('E').key(Key::Del).key(Key::F2).key(13).key(27).key(27);
    filemenu(app);
    std::vector<std::string> want = split_lines(shell_data("parallel.pel"));
    want[0].erase(0, 1);
    EXPECT_EQ(split_lines(file_text(dir + "parallel.pel")), want);
    EXPECT_TRUE(app.loadflag);
}

TEST_F(EditText, NewAfterAnErrorOpensItsFileAtTheTop) {
    std::string broken = shell_data("parallel.pel");
    broken.replace(broken.find("m 1 15"), 6, "m 1 ?15");
    put_file(dir + "broken.pel", broken);
    host.key(13);  // closes the syntax error
    EXPECT_FALSE(open_model_file(app, dir, "broken.pel"));
    // New; Edit Text: "x" typed at the cursor, F2, Enter, Esc, Esc.
    host.key('N').key('E').type("x").key(Key::F2).key(13).key(27).key(27);
    filemenu(app);
    EXPECT_EQ(split_lines(file_text(dir + "noname.pel")), std::vector<std::string>{"x "});
}

TEST_F(EditText, TypingIntoALineThatTheWriterWroteChangesTheModel) {
    put_file(dir + "one.pel", "p P1 5 f x1 y1\r\n");
    ASSERT_TRUE(open_model_file(app, dir, "one.pel"));
    ASSERT_TRUE(save_model_as(app, dir, "one.pel"));
    const std::string first = split_lines(file_text(dir + "one.pel")).at(0);
    ASSERT_GT(first.size(), 80u);
    ASSERT_EQ(first.substr(0, 12), "p P1       5");
    // Edit Text at line 1: to the capacity, Del, 7; F2, Enter, Esc, Esc: read back.
    host.key('E');
    for (int i = 0; i < 11; ++i) host.key(Key::Right);
    host.key(Key::Del).type("7").key(Key::F2).key(13).key(27).key(27);
    filemenu(app);
    ASSERT_TRUE(app.loadflag);
    ASSERT_EQ(app.net.npla(), 1u);
    EXPECT_EQ(app.net.pla[1].kapazitaet, 7);
    EXPECT_EQ(app.net.pla[1].x, 1);
    EXPECT_EQ(app.net.pla[1].y, 1);
}

TEST_F(EditText, UnsavedEditsAreSavedFirstAndAFailedSaveKeepsTheEditorClosed) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    app.modify2 = true;
    app.shellstate.files.write = [](const std::string&, std::string_view, const std::function<bool()>&) {
        return false;
    };
    host.key(13);  // "Can`t create file": the editor does not open over the unsaved edits
    texteditor(app);
    EXPECT_TRUE(app.modify2);
}

TEST_F(EditText, ElementsThatAreGoneAreNotReferredTo) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    app.shellstate.brk.breakf = 8;  // a place observation
    app.shellstate.brk.breakp = 3;
    app.shellstate.monitors.viewplatz = 3;
    app.editor.movetyp = Selection::Place;
    app.editor.movepos = 3;
    put_file(dir + "small.pel", "p one 1 f x1 y1\r\n");
    ASSERT_TRUE(open_model_file(app, dir, "small.pel"));
    EXPECT_EQ(app.shellstate.brk.breakp, 1u);
    EXPECT_EQ(app.shellstate.monitors.viewplatz, 1u);
    EXPECT_EQ(app.editor.movetyp, Selection::None);
    EXPECT_FALSE(app.menubar.active[2]);  // no transition: nothing to test
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST_F(ShellApp, EditTextKeepsTheViewOfTheModelReadBack) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    ASSERT_EQ(app.view.scrfx, 10);  // the load fitted the view
    // The user zooms out and scrolls; Edit Text then stores the text unchanged and reads it back.
    app.view.scrfx = 20;
    app.view.dfx = 3, app.view.dfy = 2;
    app.view.update_scale();
    host.key('E').key(Key::F2).key(13).key(27).key(27);
    filemenu(app);
    EXPECT_TRUE(app.loadflag);
    EXPECT_EQ(app.view.scrfx, 20);
    EXPECT_EQ(app.view.dfx, 3);
    EXPECT_EQ(app.view.dfy, 2);
}

}  // namespace
}  // namespace quorla::testing
