// The application's start: the model from the command line or the one the settings remember, and
// the work files of the run in the current directory.
#include <algorithm>

#include "shell/app_fixture.h"
#include "shell/application.h"
#include "shell/install.h"
#include "toolkit/exit.h"

namespace quorla::testing {
namespace {

const char* const kModel = "A remark\r\np a 1 f x1 y1\r\nt t k(1) x2 y1\r\nv a k(1) 0\r\n";

/// A second application on the fixture's toolkit, as a fresh start of the program sees it.
struct Started {
    explicit Started(Toolkit& tk) : app(tk), parts(app) { install_shell(app, parts); }
    App app;
    ShellParts parts;
};

struct Startup : ShellApp {
    /// Writes the settings file with "fast start" (no logo to wait for) and "open last file".
    void remember(const std::string& file, const std::string& in_dir) {
        app.settings.faststartc = true;
        app.settings.oldfilec = true;
        ASSERT_TRUE(saveini(app.settings_refs(), file, in_dir));
    }
    void start(Started& s, const std::vector<std::string>& args, BuildConfig build = {true, 16777216}) {
        s.app.basedir = dir;
        start_application(s.app, args, build);
    }
};

TEST_F(Startup, OpenLastFileLoadsTheRememberedModel) {
    put_file(dir + "m.pel", kModel);
    remember("m.pel", dir);
    Started s(tk);
    start(s, {});
    EXPECT_TRUE(s.app.loadflag);
    EXPECT_EQ(s.app.net.npla(), 1);
    EXPECT_EQ(s.app.filename, "m.pel");
    EXPECT_TRUE(s.app.menubar.active[2]);  // Test follows the loaded net
}

TEST_F(Startup, ARememberedFolderWithoutItsClosingSlashIsThatFolder) {
    // A settings file edited by hand: the folder's name must not run into the model's.
    put_file(dir + "m.pel", kModel);
    remember("m.pel", dir.substr(0, dir.size() - 1));
    Started s(tk);
    start(s, {});
    EXPECT_TRUE(s.app.loadflag);
    EXPECT_EQ(s.app.path, dir);
}

TEST_F(Startup, ARememberedFileThatIsGoneGivesTheEmptyModelWithoutAMessage) {
    remember("gone.pel", dir);
    Started s(tk);
    start(s, {});  // a message box would wait for a key the script does not have
    EXPECT_FALSE(s.app.loadflag);
    EXPECT_EQ(s.app.net.npla(), 0);
}

TEST_F(Startup, ARelativeArgumentGivesAnAbsoluteModelDirectory) {
    std::filesystem::create_directory(dir + "sub");
    put_file(dir + "sub/m.pel", kModel);
    Started s(tk);
    start(s, {"./sub/../sub/m.pel"});  // the fixture works in dir
    EXPECT_TRUE(s.app.loadflag);
    EXPECT_EQ(s.app.path, dir + "sub/");
    EXPECT_EQ(s.app.filename, "m.pel");
}

TEST_F(Startup, TheRemarksFileIsAWorkFileOfTheCurrentDirectory) {
    put_file(dir + "m.pel", kModel);
    std::filesystem::create_directory(dir + "work");
    ASSERT_TRUE(change_directory(dir + "work"));  // not the program's nor the model's directory
    Started s(tk);
    start(s, {dir + "m.pel"});
    EXPECT_EQ(file_text(dir + "work/quorla.rem"), "A remark\r\n");
    EXPECT_FALSE(file_exists(dir + "quorla.rem"));
    const auto& work = tk.work_files;
    EXPECT_NE(std::find(work.begin(), work.end(), dir + "work/quorla.rem"), work.end());
}

TEST_F(Startup, AModelThatDoesNotLoadIsNeitherSavedNorReplacedByAnEmptyOne) {
    // `quorla NAME x` with a model that is missing or does not read: no save, no exit, and no file
    // appears or changes; the empty model is "noname.pel" only in name.
    const std::string bad = "p A 0\r\nq q q\r\n";
    put_file(dir + "bad.pel", bad);
    for (const char* name : {"gone.pel", "bad.pel"}) {
        SCOPED_TRACE(name);
        host.key(13);  // "Can`t open file", or the Syntax Error window
        Started s(tk);
        start(s, {name, "x"});
        EXPECT_FALSE(s.app.loadflag);
        EXPECT_EQ(s.app.filename, "noname.pel");
        EXPECT_EQ(file_text(dir + "bad.pel"), bad);
        for (const char* other : {"noname.pel", "noname.peb", "gone.pel", "bad.peb"})
            EXPECT_FALSE(name_taken(dir + other)) << other;
    }
}

TEST_F(Startup, ModelInfoTellsTheBuildThatStarted) {
    put_file(dir + "m.pel", kModel);
    for (const BuildConfig build : {BuildConfig{false, 441660}, BuildConfig{true, 16777216}}) {
        Started s(tk);
        start(s, {"m.pel"}, build);
        EXPECT_EQ(s.app.shellstate.build.pmode, build.pmode);
        EXPECT_EQ(s.app.shellstate.build.largest_free_block, build.largest_free_block);
    }
}

TEST_F(Startup, CtrlQBeforeTheStartEndsLeavesNoStageFile) {
    char program[] = "quorla", model[] = "m.pel";
    char* argv[] = {program, model, nullptr};
    const HostFactory open = [](std::string&) {
        auto h = std::make_unique<test::ScriptedHost>(0);  // the key is there at the first poll
        h->key(17);  // Ctrl-Q at the first poll, in the middle of the start-up stages
        return h;
    };
    EXPECT_EQ(run_application(2, argv, BuildConfig{true, 16777216}, open), 0);
    EXPECT_FALSE(file_exists(dir + "quorla.err")) << "an orderly end names no failed stage";
}

TEST_F(Startup, FilesOfTheWorkFilesNamesThatThisRunDidNotMakeStayWhole) {
    // `quorla m.pel x` loads, saves and ends. The user's own files named like the remarks and stage
    // files are neither written over nor erased; a stage file that an earlier run left is.
    char program[] = "quorla", model[] = "m.pel", save[] = "x";
    char* argv[] = {program, model, save, nullptr};
    const HostFactory open = [](std::string&) { return std::make_unique<test::ScriptedHost>(0); };
    for (const char* err : {"make: *** [all] Error 2\r\n", "Logo error\r\n"}) {
        SCOPED_TRACE(err);
        put_file(dir + "m.pel", kModel);
        put_file(dir + "quorla.rem", "my remarks\r\n");
        put_file(dir + "quorla.err", err);
        EXPECT_EQ(run_application(3, argv, BuildConfig{true, 16777216}, open), 0);
        EXPECT_EQ(file_text(dir + "quorla.rem"), "my remarks\r\n");
        EXPECT_EQ(file_text(dir + "quorla.err"), err[0] == 'm' ? err : "");
        EXPECT_EQ(file_text(dir + "m.peb"), kModel);  // the model was saved
    }
    // With no file of its name there, the run makes its remarks file and erases it at its end.
    std::filesystem::remove(dir + "quorla.rem");
    EXPECT_EQ(run_application(3, argv, BuildConfig{true, 16777216}, open), 0);
    EXPECT_FALSE(name_taken(dir + "quorla.rem"));
}

TEST_F(Startup, TheStageFileLeavesALinkOfItsNameAndWritesNothingElse) {
    // A link named like the stage file, as anyone may leave in a shared folder: the file it points
    // at is not truncated, and the link, which this program did not make, stays.
    put_file(dir + "victim.txt", "Ini-file error\r\n");
    std::filesystem::create_symlink("victim.txt", dir + "quorla.err");
    announce_stage("Logo error");
    finish_stages();
    EXPECT_EQ(file_text(dir + "victim.txt"), "Ini-file error\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir + "quorla.err"));
}

}  // namespace
}  // namespace quorla::testing
