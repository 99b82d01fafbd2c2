// A settling whose clock stands still: the screen shows the wait, a key breaks it off, and the
// answer that drops the model's settling time marks the model changed.
#include <set>

#include "analysis/analysis.h"
#include "editor/elements.h"
#include "shell/app_fixture.h"
#include "shell/modelio.h"
#include "toolkit/menus.h"

namespace quorla::testing {
namespace {

// t has no arcs and no delay: it fires at time 0 for ever, and the clock never reaches 10.
constexpr const char* kStandsStill = "s 10\nt t k(0) x3 y3\n";

struct Settling : ShellApp {
    int frames_at_break = -1;
    bool strip_at_break = false;
    std::vector<std::uint8_t> frame_at_break;
    /// The key that breaks the settling, and the answer to "Break Settling".
    void break_with(int answer) {
        host.after(0).key(' ').then([this] {
            frames_at_break = host.frames();
            frame_at_break = host.last_frame();
            strip_at_break = tk.progwin != 0;
        });
        host.key(answer);
    }
};

TEST_F(Settling, ALoadThatSettlesForEverShowsTheWaitAndItsBreakMarksTheModelChanged) {
    struct Case {
        int answer;
        const char* text;
        bool modified;  // the file holds the settling time that the break set to 0
    };
    // The file without its "s" line keeps the settling time of the model before.
    for (const Case k : {Case{13, kStandsStill, true}, Case{13, "t t k(0) x3 y3\n", false}}) {
        put_file(dir + "still.pel", k.text);
        app.net.settle = 10;
        app.display.attach(context.get());
        break_with(k.answer);
        ASSERT_TRUE(open_model_file(app, dir, "still.pel"));
        app.display.attach(nullptr);
        EXPECT_GT(frames_at_break, 0) << k.text;  // the screen was shown while it settled
        EXPECT_TRUE(strip_at_break) << k.text;
        EXPECT_EQ(tk.progwin, 0);  // and the strip went with the settling
        EXPECT_EQ(app.net.settle, 0) << k.text;
        EXPECT_EQ(app.modify2, k.modified) << k.text;
    }
}

TEST_F(Settling, AModelOpenedFromTheFileMenuSettlesUnderItsReadableTitle) {
    put_file(dir + "still.pel", kStandsStill);
    rebuild_main_screen(app);
    host.key(Key::Enter);
    getmenu(tk, app.menubar);  // the File title is highlighted while its submenu works
    // The File title's bar, as the submenu shows it.
    const int x1 = 8 * menpos(app.menubar, 1) + tk.menu.xmen;
    const int x2 = x1 + 8 * int(app.menubar.titles[1].size()) + 15;
    std::vector<std::uint8_t> lit;
    for (int y = 1; y <= 14; ++y)
        for (int x = x1; x <= x2; ++x) lit.push_back(tk.screen.get_pixel(x, y));
    app.display.attach(context.get());
    break_with(13);
    ASSERT_TRUE(open_model_file(app, dir, "still.pel"));
    app.display.attach(nullptr);
    ASSERT_EQ(frame_at_break.size(), std::size_t(640 * 480));
    std::vector<std::uint8_t> shown;
    for (int y = 1; y <= 14; ++y)
        for (int x = x1; x <= x2; ++x) shown.push_back(frame_at_break[std::size_t(y * 640 + x)]);
    EXPECT_EQ(shown, lit);
}

TEST_F(Settling, TheFirstTransitionOfANewModelSettlesVisiblyUntilAKey) {
    app.net.settle = 100;  // kept from the model before
    rebuild_main_screen(app);
    app.display.attach(context.get());
    app.editor.mx = 4;
    app.editor.my = 4;
    break_with(13);
    ASSERT_TRUE(create_transition(*context));
    app.display.attach(nullptr);
    EXPECT_GT(frames_at_break, 0);
    EXPECT_TRUE(strip_at_break);
    EXPECT_EQ(app.net.settle, 0);
    ASSERT_EQ(app.net.ntra(), 1u);
    // The new transition's cell, as the screen shows it now, was on the display while it settled;
    // only its activity bar (firing or not) may differ.
    const View& v = app.view;
    std::set<std::uint8_t> colours;
    ASSERT_EQ(frame_at_break.size(), std::size_t(640 * 480));
    for (int y = v.py(3); y <= v.py(4); ++y)
        for (int x = v.px(3); x <= v.px(4); ++x) {
            if (x >= v.px(3.25) && x <= v.px(3.75) && y >= v.py(3.25) && y <= v.py(3.75)) continue;
            EXPECT_EQ(frame_at_break[std::size_t(y * 640 + x)], tk.screen.get_pixel(x, y)) << x << "," << y;
            colours.insert(tk.screen.get_pixel(x, y));
        }
    EXPECT_GT(colours.size(), 1u);
}

TEST_F(Settling, AKeyDuringAutomaticSettlingReachesTheSolvesOwnBreakWhenTheSettlingIsNotBroken) {
    // The queue grows for ever, so automatic settling never sees the trend end.
    put_file(dir + "grows.pel",
             "p queue 65535 r\nt arrive e(5)\nz queue k(1) 1\nt serve e(50)\nv queue k(1) 1\n");
    ASSERT_TRUE(open_model_file(app, dir, "grows.pel"));
    app.analysis_state.mean.measure = {4, 2};  // Utilisation
    app.analysis_state.mean.element = {2, 0};  // of serve
    app.analysis_state.estimation.settlingc = true;
    ShellAnalysisServices analysis(app);
    app.display.attach(context.get());
    std::vector<bool> strip_open;
    host.click(120 + 257 + 32, 120 + 235 + 10);  // Solve
    host.after(0).key(' ').key(Key::Escape);     // "Break AutoSettling": Cancel
    host.then([&] { strip_open.push_back(tk.progwin != 0); }).key(Key::Enter);  // "Break Simulation": Ok
    host.click(120 + 333 + 32, 120 + 235 + 10);                                 // Exit
    solvemean(AnalysisContext{tk, app.net, app.engine, app.analysis_state, analysis});
    app.display.attach(nullptr);
    EXPECT_TRUE(app.engine.run_broken);
    EXPECT_EQ(app.analysis_state.curves.curvenr, 0);  // a broken Solve adds no bar
    EXPECT_EQ(strip_open, std::vector<bool>{true});   // the Solve's own strip, no second one
}

}  // namespace
}  // namespace quorla::testing
