// Every window of the shell opened and closed through the scripted host, each photographed into
// QUORLA_SCREENSHOTS when that is set: logo, About, the dialogs, Model Info and the monitoring
// windows during a run. Each window must also leave the screen as it found it.
#include "editor/editor.h"
#include "shell/app_fixture.h"
#include "shell/filedialogs.h"
#include "shell/filemenu.h"
#include "shell/install.h"
#include "shell/logo.h"
#include "shell/mainmenu.h"
#include "shell/modelio.h"
#include "shell/optionsmenu.h"
#include "shell/statistics.h"
#include "shell/testmenu.h"
#include "toolkit/menus.h"
#include "toolkit/windows.h"

namespace quorla::testing {
namespace {

struct Screens : ShellApp {
    void SetUp() override {
        ShellApp::SetUp();
        copy_data("queues.pel");
        ASSERT_TRUE(open_model_file(app, dir, "queues.pel"));
        rebuild_main_screen(app);
        before = tk.screen.pixels();
    }
    /// The screen is as it was before the window opened.
    void expect_restored() { EXPECT_TRUE(tk.screen.pixels() == before) << "a window left something behind"; }
    std::vector<std::uint8_t> before;
};

TEST_F(Screens, TheMainScreenComesBackWholeAfterAFullScreenPicture) {
    tk.screen.set_fill_style(FillPattern::Solid, tk.colours.cwindow);
    tk.screen.bar(0, 0, Screen::max_x, Screen::max_y);  // as pHoto and Print of the analyses leave it
    rebuild_main_screen(app);
    // Everything comes back, the zoom buttons between the scroll bars too; only the screen's
    // leftmost column, which no part of the main screen draws, keeps the picture's background.
    int changed = 0;
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 1; x < Screen::width; ++x) {
            const std::size_t i = std::size_t(y) * Screen::width + std::size_t(x);
            changed += tk.screen.pixels()[i] != before[i];
        }
    EXPECT_EQ(changed, 0);
}

TEST_F(Screens, Logo) {
    host.wait(300).then(shot("logo")).key(' ');
    logo(tk, true);
    EXPECT_EQ(tk.screen.get_rgb(tk.screen.get_palette(4)).r, 40);  // the dark red the gradient leaves
}

TEST_F(Screens, About) {
    host.wait(3000).then(shot("about")).key(13);
    copyright(tk);
    expect_restored();
}

TEST_F(Screens, Options) {
    host.then(shot("options")).key(27);
    options_dialog(app.settings_refs(), app.shellstate.langs);
    expect_restored();
}

TEST_F(Screens, TestMenuDialogs) {
    app.shellstate.test_sub.sel = 1;
    tk.menu.pmen = tk.menu.oldpme = 2;                       // the Test title was chosen on the bar
    host.key(13).then(shot("preferences")).key(27);          // pReferences
    host.key('L').then(shot("logfile")).key(27);             // Log File
    host.key('B').then(shot("breakpoint")).key(27).key(27);  // Break Point, then leave the menu
    testmenu(app);
    takemenu(tk, app.menubar);  // the Test title was highlighted while its submenu was open
    expect_restored();
}

TEST_F(Screens, FileDialogsAndInfo) {
    host.key('O').then(shot("open")).key(27);
    host.key('A').then(shot("save_export")).key(27);
    host.key('I').wait(100).then(shot("model_info")).key(13).key(27);
    filemenu(app);
    takemenu(tk, app.menubar);  // the File title was highlighted while its submenu was open
    expect_restored();
}

// The title whose submenu is open stays highlighted and readable: while a row's message shows, and
// when the submenu opens again after a row that drew the whole screen anew. Each time the bar's
// titles are as a fresh drawing of the bar with that title highlighted shows them.
TEST_F(Screens, TheOpenSubmenusTitleStaysHighlightedAndReadable) {
    ShellParts parts(app);
    install_shell(app, parts);  // the Solve dialogs too
    put_file(dir + "broken.pel", "this is not a model\r\n");
    setenv("QUORLA_LPT1", (dir + "no/such").c_str(), 1);  // "Printer not ready"
    int checks = 0;
    const auto bar_as_drawn_afresh = [&](int title) {
        return [&, title] {
            test::ScriptedHost h;
            Toolkit fresh{h};
            fresh.colours = tk.colours;
            setmenu(fresh, app.menubar);
            highlight_menu(fresh, app.menubar, title);
            int wrong = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 480; ++x) {
                    const std::size_t i = std::size_t(y) * Screen::width + std::size_t(x);
                    wrong += tk.screen.pixels()[i] != fresh.screen.pixels()[i];
                }
            EXPECT_EQ(wrong, 0) << "title " << title;
            ++checks;
        };
    };
    struct Case {
        const char* what;
        std::function<void()> script;
        int checks;
    };
    const Case cases[] = {
        {"File/Open of a broken model",
         [&] {
             host.key('f').key('O').click(240, 174).type("broken").key(13);
             host.then(bar_as_drawn_afresh(1)).key(13).then(bar_as_drawn_afresh(1)).key(27);
         },
         2},
        {"File/Edit Text stored broken",
         [&] {
             host.key(13);  // the syntax error of the broken model opened first
             EXPECT_FALSE(open_model_file(app, dir, "broken.pel"));
             rebuild_main_screen(app);
             host.key('f').key('E').type("t").key(Key::F2).key(13).key(27);
             host.then(bar_as_drawn_afresh(1)).key(13).then(bar_as_drawn_afresh(1)).key(27);
         },
         2},
        {"File/save As a colour PCX picture",
         [&] {
             app.shellstate.save_format = 12;
             // The check falls due once the picture's beep is over and the submenu waits again.
             host.key('f').key('A').click(385, 176).after(1000).then(bar_as_drawn_afresh(1)).key(27);
         },
         1},
        {"File/Print on a raster printer that is not ready",
         [&] {
             tk.printer = {1, 1};
             host.key('f').key('P').key(13).then(bar_as_drawn_afresh(1)).key(27);
         },
         1},
        {"Solve/Distribution/pHoto",
         [&] { host.key('s').key('D').key('h').key(27).then(bar_as_drawn_afresh(3)).key(27); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        checks = 0;
        c.script();
        getmenu(tk, app.menubar);
        if (tk.menu.pmen == 1) filemenu(app);
        if (tk.menu.pmen == 3) solvemenu(app);
        EXPECT_EQ(checks, c.checks);
        takemenu(tk, app.menubar);
        ASSERT_TRUE(open_model_file(app, dir, "queues.pel"));
        rebuild_main_screen(app);
    }
    unsetenv("QUORLA_LPT1");
}

TEST_F(Screens, ASeparatorRowIsALineAcrossTheSubmenu) {
    bool checked = false;
    host.then([&] {
        // In the File submenu's window: its fifth row is a separator, 13 characters wide.
        const int y = 13 * 5 + 2 + 4;
        for (int x = 2; x <= 8 * 13 + 14; ++x) EXPECT_EQ(tk.screen.get_pixel(x, y), tk.colours.cedge2) << x;
        checked = true;
    });
    host.key(27);
    filemenu(app);
    takemenu(tk, app.menubar);
    EXPECT_TRUE(checked);
}

TEST_F(Screens, AfterAnAnalysisTheScreenShowsWhereTheRunStands) {
    // The analyses run the net on without showing it, and leave it where their last run ended.
    services.setcalendar();
    app.shellstate.monitors.scope.scopescale = 0;
    app.engine.watch.fxy2 = 8;  // QueueLength
    app.engine.watch.messnr = 1;
    services.setscope();
    const auto samples = app.shellstate.monitors.scope.l;
    app.analysis.solvemean = [&] {
        initrnd(app.engine.rng);
        app.engine.initsim(false);
        for (int i = 0; i < 20; ++i) app.engine.timestep(false);
        app.engine.watch.match = true;  // an observation of the analysis, not of the scope
    };
    host.key('M').key(27);
    solvemenu(app);
    ASSERT_GT(app.engine.time, 0);
    EXPECT_EQ(app.shellstate.monitors.scope.l, samples);  // the scope samples only its own run
    const std::vector<std::uint8_t> shown = tk.screen.pixels();
    show_run(*context);  // the status values, the net's activity and the calendar as they are
    EXPECT_TRUE(tk.screen.pixels() == shown) << "the screen still shows the run from before the analysis";
    for (int* slot : {&app.editor.scopeflag, &app.editor.calflag}) {
        activewindow(tk, *slot);
        restorewindow(tk);
        *slot = 0;
    }
}

TEST_F(Screens, MonitoringWindowsDuringARun) {
    services.setcalendar();
    services.setqueue();
    app.display.attach(context.get());
    app.engine.steptyp = StepType::Step;
    for (int i = 0; i < 6; ++i) app.engine.timestep(false);
    screenshot("calendar_queue");
    EXPECT_GT(app.engine.event, 0);
    activewindow(tk, app.editor.queueflag);
    restorewindow(tk);
    activewindow(tk, app.editor.calflag);
    restorewindow(tk);
    app.editor.calflag = app.editor.queueflag = 0;
    app.shellstate.monitors.scope.scopescale = 0;
    app.engine.watch.fxy2 = 8;  // QueueLength
    app.engine.watch.messnr = 1;
    services.setscope();
    for (int i = 0; i < 40 && app.engine.eos == RunEnd::Running; ++i) app.engine.timestep(false);
    screenshot("scope");
    app.display.attach(nullptr);
    activewindow(tk, app.editor.scopeflag);
    restorewindow(tk);
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST_F(Screens, ScopeAndQueueSettings) {
    services.setscope();
    host.then(shot("scope_settings")).click(5, 470);  // a click outside ends the settings
    services.editscope();
    activewindow(tk, app.editor.scopeflag);
    restorewindow(tk);
    app.editor.scopeflag = 0;
    expect_restored();
    services.setqueue();
    host.then(shot("queue_settings")).click(630, 470);
    services.editqueue();
    activewindow(tk, app.editor.queueflag);
    restorewindow(tk);
    app.editor.queueflag = 0;
    expect_restored();
}

}  // namespace
}  // namespace quorla::testing
