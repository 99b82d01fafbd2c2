// The Options dialog through the scripted host, the help languages, and settings that survive a
// restart of the program in both builds.
#include "shell/app_fixture.h"
#include "shell/filemenu.h"
#include "shell/install.h"
#include "shell/logo.h"
#include "shell/modelio.h"
#include "shell/optionsmenu.h"
#include "shell/testmenu.h"

namespace quorla::testing {
namespace {

using Options = ShellApp;

TEST_F(Options, EachControlChangesItsSettingAtOnce) {
    // grid off, white draw area off, zoom 50 from its list, then Ok.
    host.click(147, 140).click(337, 305).click(183, 158).click(152, 198).click(170, 355);
    prefsmenu(app);
    EXPECT_FALSE(app.editor_settings.rast);
    EXPECT_FALSE(app.editor_settings.drwc);
    EXPECT_EQ(app.editor_settings.colours.carea, tk.colours.cwindow);  // the net area follows at once
    EXPECT_EQ(app.view.scrfx, 50);
}

TEST_F(Options, FastStartSetDuringARunSkipsTheClosingAnimationOfThatRun) {
    host.click(337, 140).click(170, 355);  // "fast start & exit", then Ok
    prefsmenu(app);
    EXPECT_TRUE(app.settings.faststartc);
    EXPECT_TRUE(tk.exit_options.skip_animation);
}

TEST_F(Options, CancelKeepsTheChangesAlreadyMade) {
    host.click(147, 140).key(27);
    prefsmenu(app);
    EXPECT_FALSE(app.editor_settings.rast);
}

TEST(Languages, FilesOnlyAtMostFiveAndTheCurrentFoundWithoutRegardToCase) {
    test::ScriptedHost host;
    Toolkit tk{host};
    tk.basedir = scratch_dir("languages");
    for (const char* f : {"german.hlp", "English.hlp", "zulu.hlp", "a.hlp", "b.hlp", "c.hlp", "notes.txt"})
        put_file(tk.basedir + f, "0.\r\n");
    std::filesystem::create_directory(tk.basedir + "dir.hlp");
    Languages langs;
    tk.helpfile = "english.hlp";
    getlanguage(langs, tk);
    EXPECT_EQ(langs.alang, (std::vector<std::string>{"a", "b", "c", "english", "german"}));
    EXPECT_EQ(langs.lang, 4);
    EXPECT_EQ(langs.files[3], "English.hlp");  // the true name, for a disk that minds the case
}

TEST(Languages, ALanguageWhoseNameHoldsTheCurrentOneDoesNotTakeItsPlace) {
    // Opening Options sets the help file from the row found, so a wrong row changes the setting.
    test::ScriptedHost host;
    Toolkit tk{host};
    tk.basedir = scratch_dir("languages_named_alike");
    for (const char* f : {"de.hlp", "deutsch.hlp", "german.hlp", "swissgerman.hlp"})
        put_file(tk.basedir + f, "0.\r\n");
    for (const auto& [current, row] : std::vector<std::pair<std::string, int>>{
             {"German.hlp", 3}, {"swissgerman.hlp", 4}, {"de.hlp", 1}, {"erman.hlp", 4}}) {
        Languages langs;
        tk.helpfile = current;
        getlanguage(langs, tk);
        EXPECT_EQ(langs.lang, row) << current;
    }
}

class Restart : public ::testing::TestWithParam<bool> {};

TEST_P(Restart, SettingsSurviveARestart) {
    const std::string dir = scratch_dir(GetParam() ? "restart_pmode" : "restart_real");
    put_file(dir + "m.pel", "p a 1 f x1 y1\r\nt t k(1) x2 y1\r\nv a k(1) 0\r\n");
    ASSERT_TRUE(change_directory(dir));  // the stage file of the start lies in the current directory
    {
        test::ScriptedHost host;
        Toolkit tk{host};
        start_clock(tk);
        App app{tk};
        ShellParts parts(app);
        install_shell(app, parts);
        app.shellstate.build = BuildConfig{GetParam(), GetParam() ? 16777216 : 441660};
        tk.basedir = app.basedir = app.path = dir;
        app.filename = "m.pel";
        app.settings.oldfilec = true;
        app.view.scrfx = 20;
        app.editor_settings.arcwc = true;
        tk.printer.printertype = 8;
        host.key('Q');  // File/Quit writes the settings ("auto save .ini")
        EXPECT_THROW(app.shell.filemenu(), ProgramExit);
    }
    test::ScriptedHost host;
    Toolkit tk{host};
    start_clock(tk);
    App app{tk};
    tk.basedir = app.basedir = dir;
    shell_start_stages(app, {"ignored"});  // an argument: no logo to wait for
    EXPECT_EQ(app.view.scrfx, 20);
    EXPECT_TRUE(app.editor_settings.arcwc);
    EXPECT_EQ(tk.printer.printertype, 8);
    EXPECT_EQ(app.path, dir);  // "open last file" remembers the file and its directory
    EXPECT_EQ(app.filename, "m.pel");
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Restart, ::testing::Values(true, false));

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST_F(ShellApp, TheCloseButtonActsAsQuit) {
    ShellParts parts(app);
    install_shell(app, parts);
    app.services = &services;
    app.modify2 = true;
    app.settings.saveinic = false;
    // The close button asks "SAVE EDITS ?" as Quit does; Cancel, and the program ends.
    host.close_window().key(27);
    EXPECT_THROW(app.shell.filemenu(), ProgramExit);
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST_F(ShellApp, PreferencesTakeOnlyASettlingTimeThatTheModelFileReadsBack) {
    // A settling time is saved with the model; one that its reader refuses would leave a model that
    // no longer opens, and one beyond the range of the time counter would turn negative.
    for (const auto& [typed, settle] : std::vector<std::pair<std::string, Comp>>{
             {"9.1e18", 9100000000000000000}, {"9.21e18", 0}, {"9.223372037e18", 0}}) {
        app.net.settle = 0;
        app.shellstate.test_sub.sel = 1;
        host.key(13).click(290, 240).type(typed).key(13).key(27);
        testmenu(app);
        EXPECT_EQ(app.net.settle, settle) << typed;
    }
}

TEST_F(ShellApp, ASettlingTimeChangedInPreferencesMarksAModelThatHoldsOneChanged) {
    struct Case {
        bool settle_line;
        const char* typed;
        bool modified;
    };
    for (const Case k : {Case{true, "50", true}, Case{true, "", false}, Case{false, "50", false}}) {
        app.net.settle = 10;
        app.net.settle_line = k.settle_line;
        app.modify2 = false;
        app.shellstate.test_sub.sel = 1;
        host.key(13).click(290, 240).type(k.typed).key(13).key(27);
        testmenu(app);
        EXPECT_EQ(app.modify2, k.modified) << k.settle_line << " " << k.typed;
    }
}

TEST_F(ShellApp, PreferencesSetTheSeedAndRefuseOneOutOfRange) {
    app.shellstate.test_sub.sel = 1;
    host.key(13).click(290, 220).type("77").key(13).key(27);
    testmenu(app);
    EXPECT_EQ(app.engine.rng.startseed, 77);
    host.key(13).click(290, 220).type("4294967296").key(13).key(27);
    testmenu(app);
    EXPECT_EQ(app.engine.rng.startseed, 77);
}

TEST_F(ShellApp, OptionsSaveWritesTheSettingsAndReportsAFailureOnce) {
    ShellParts parts(app);
    install_shell(app, parts);
    app.view.scrfx = 20;
    app.shell.saveini();
    EXPECT_EQ(split_lines(file_text(dir + "quorla.ini")).at(1), "20");
    tk.basedir = dir + "missing/";
    host.key(13);  // "Can`t create file", once
    app.shell.saveini();
    app.shell.saveini();
}

TEST_F(ShellApp, AboutShowsItsOkButtonAtOnceAndPutsItsTextColourBack) {
    const Rgb before = tk.screen.get_rgb(tk.screen.get_palette(1));
    host.after(500).then([&] {  // in the middle of the fade-in the Ok button stands already
        int tick = 0;
        for (int y = 135 + 165; y < 135 + 185; ++y)
            for (int x = 180 + 93; x < 180 + 173; ++x)
                tick += tk.screen.pixels()[std::size_t(y) * Screen::width + std::size_t(x)] == 10;
        EXPECT_GT(tick, 0);
    });
    host.wait(3000).key(13);  // after the fade-in
    copyright(tk);
    const Rgb after = tk.screen.get_rgb(tk.screen.get_palette(1));
    EXPECT_TRUE(before.r == after.r && before.g == after.g && before.b == after.b);
}

}  // namespace
}  // namespace quorla::testing

#include "shell/application.h"

namespace quorla::testing {
namespace {

TEST_F(ShellApp, TheMenuBarReachesTheShellsMenusOnceInstalled) {
    ShellParts parts(app);
    install_shell(app, parts);
    context = std::make_unique<EditorContext>(app.editor_context());
    app.editor.editflag = false;  // straight to the menu bar
    app.settings.saveinic = true;
    // Options (Right three times from File), its dialog closed with Esc, the submenu left; then
    // File, Quit.
    host.key(Key::Right).key(Key::Right).key(Key::Right).key(13).key(13).key(27).key(27);
    host.key(Key::Left).key(Key::Left).key(Key::Left).key(13).key('Q');
    EXPECT_THROW(main_loop(app), ProgramExit);
    EXPECT_TRUE(file_exists(dir + "quorla.ini"));
}

TEST_F(ShellApp, APressOnATitleFromTheEditorOpensItsSubmenuAtOnce) {
    ShellParts parts(app);
    install_shell(app, parts);
    context = std::make_unique<EditorContext>(app.editor_context());
    // From the editor, a press on File opens it, File being the title last used, and Q quits.
    host.move(30, 7).click(30, 7).key('Q');
    EXPECT_THROW(main_loop(app), ProgramExit);
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST_F(ShellApp, OptionsShowsTheZoomTheNetIsShownAtAndLeavesItAsItIs) {
    ShellParts parts(app);
    install_shell(app, parts);
    put_file(dir + "wide.pel", "p a 1 f x1 y1\r\np b 1 f x15 y2\r\nt t k(1) x8 y1\r\nv a k(1) 0\r\n");
    ASSERT_TRUE(open_model_file(app, dir, "wide.pel"));
    ASSERT_EQ(app.view.scrfx, 20);  // the load fitted the view to the net
    rebuild_main_screen(app);
    const std::vector<std::uint8_t> before = tk.screen.pixels();
    // Esc (Cancel), then Ok: each takes the zoom that the dialog shows.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "Ok");
        cancel ? host.key(27) : host.click(170, 355);
        prefsmenu(app);
        EXPECT_EQ(app.view.scrfx, 20);
        EXPECT_EQ(app.view.pzoom, 2);
        EXPECT_TRUE(tk.screen.pixels() == before) << "the net is not shown as it was";
    }
    app.shell.saveini();  // Options/Save
    EXPECT_EQ(split_lines(file_text(dir + "quorla.ini")).at(1), "20");
}

}  // namespace
}  // namespace quorla::testing
