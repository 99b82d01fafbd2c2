// Every window of the shell opened and closed through the scripted host, each photographed into
// QUORLA_SCREENSHOTS when that is set: logo, About, the dialogs, Model Info and the monitoring
// windows during a run. Each window must also leave the screen as it found it.
#include "editor/editor.h"
#include "shell/app_fixture.h"
#include "shell/filedialogs.h"
#include "shell/filemenu.h"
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
    host.key(13).then(shot("preferences")).key(27);          // pReferences
    host.key('L').then(shot("logfile")).key(27);             // Log File
    host.key('B').then(shot("breakpoint")).key(27).key(27);  // Break Point, then leave the menu
    testmenu(app);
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
