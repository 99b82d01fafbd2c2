// The Solve dialogs through the scripted host: Solve, a break, Clear, saVe, pHoto and Print, with
// screenshots of the bars, curves, surface and histogram.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "analysis/analysis.h"
#include "netfixture.h"
#include "platform/files.h"
#include "support/screenshot.h"
#include "support/scripted_host.h"
#include "toolkit/poll.h"

namespace quorla::test {
namespace {

struct FakeServices : AnalysisServices {
    std::string dir;
    int eos = 0, rebuilt = 0, changed = 0;
    void eosmessage() override { ++eos; }
    void rebuildscreen() override { ++rebuilt; }
    void model_changed() override { ++changed; }
    std::string model_directory() override { return dir; }
};

// Window origins of the dialogs on the screen, and where their buttons lie within them.
struct Origin {
    int x, y;
};
constexpr Origin kDist{120, 120}, kMean{120, 120}, kTrial{120, 70};
constexpr int kSaveX = 25 + 25, kPhotoX = 84 + 25, kPrintX = 143 + 25, kClearX = 201 + 25, kSolveX = 257 + 32,
              kExitX = 333 + 32;

class DialogTest : public ::testing::Test {
  protected:
    ScriptedHost host;
    Toolkit tk{host};
    Net net;
    Engine engine{net};
    AnalysisState st;
    FakeServices services;
    std::filesystem::path dir;

    void SetUp() override {
        start_clock(tk);
        dir = std::filesystem::temp_directory_path() /
              ("quorla_dialogs_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        services.dir = dir.string() + "/";
        tk.photo_dir = services.dir;
    }
    void TearDown() override {
        EXPECT_TRUE(host.finished()) << host.steps_left() << " steps left";
        std::filesystem::remove_all(dir);
    }
    void use(const std::string& text) {
        net = load_net(text);
        st.estimation.settlingc = false;
    }
    AnalysisContext ctx() { return AnalysisContext{tk, net, engine, st, services}; }
    /// Clicks a button of the row at y of a dialog at o.
    void button(Origin o, int x, int y) { host.click(o.x + x, o.y + y + 10); }
    std::string file(const std::string& name) const {
        std::ifstream f(dir / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    void screenshot(const std::string& name) const { test::save_screenshot(tk.screen, name); }
    int count(int x1, int y1, int x2, int y2, std::uint8_t c) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += tk.screen.pixels()[std::size_t(y) * Screen::width + std::size_t(x)] == c;
        return n;
    }
};

// Service times of a uniform delay, so the histogram is flat.
const char* const kUniform = "p a 2 r\nm 1 1\nt serve g(10,29)\nv a k(1) 1\nz a k(1) 1\n";

TEST_F(DialogTest, DistributionSolvesSavesClearsAndReplacesNothingOnABreak) {
    use(kUniform);
    st.dist.measure = {2, 0};  // ServiceTime
    const int y = 240;
    button(kDist, kSolveX, y);
    button(kDist, kSolveX, y);
    host.after(100).then([&] {
        EXPECT_EQ(st.curves.curvenr, 2);
        EXPECT_EQ(st.fit.cs0, "uniform1");
        screenshot("distribution");
    });
    button(kDist, kSaveX, y);
    host.click(kDist.x + 100 + 20, kDist.y + 100 + 61 + 4);  // the name field of Save Results
    host.type("results.txt");                                // the extension is the table's own
    host.key(Key::Enter);
    host.click(kDist.x + 100 + 160, kDist.y + 100 + 30 + 10);  // Ok: the typed name stays
    host.after(100).then([&] { EXPECT_NE(file("results.dis").find("10       "), std::string::npos); });
    button(kDist, kClearX, y);
    host.after(100).then([&] { EXPECT_EQ(st.curves.curvenr, 0); });
    button(kDist, kExitX, y);
    solvedist(ctx());
    EXPECT_EQ(engine.watch.fxy2, 2);
    const std::string table = file("results.dis");
    EXPECT_EQ(table.substr(0, 9), "10       ");
    EXPECT_NE(table.find("\r\n30       0\r\n"), std::string::npos);
}

// A uniform service time (a fit of two parameters) and an exponential one (a fit of one).
const char* const kTwoServices =
    "p a 2 r\nm 1 1\nt serve g(10,29)\nv a k(1) 1\nz a k(1) 1\n"
    "p b 2 r\nm 1 1\nt wait e(20)\nv b k(1) 1\nz b k(1) 1\n";

TEST_F(DialogTest, ANewFitLeavesNothingOfTheOldOneAndKeepsTheBoxAndLabel) {
    use(kTwoServices);
    st.dist.measure = {2, 0};  // ServiceTime
    const int y = 240;
    // Screen rectangles of the fit box: the second parameter's name and value, the label
    // "chi²fit" and the bottom edge of the box above.
    const int px1 = kDist.x + 356, px2 = kDist.x + 395, py1 = kDist.y + 137, py2 = kDist.y + 155;
    const int lx1 = kDist.x + 258, lx2 = kDist.x + 304, ly1 = kDist.y + 135, ly2 = kDist.y + 145;
    int label_pixels = 0, edge_pixels = 0;
    host.after(10).then([&] {
        label_pixels = count(lx1, ly1, lx2, ly2, tk.colours.cframe);
        edge_pixels = count(kDist.x + 258, kDist.y + 134, kDist.x + 396, kDist.y + 134, 15);
    });
    button(kDist, kSolveX, y);
    host.after(100).then([&] {
        ASSERT_EQ(st.fit.cs0, "uniform1");
        EXPECT_GT(count(px1, py1, px2, py2, tk.colours.cwindow), 0);
        EXPECT_LT(count(px1, py1, px2, py2, tk.colours.cwindow), (px2 - px1 + 1) * (py2 - py1 + 1));
    });
    host.click(kDist.x + 260 + 125, kDist.y + 60);      // the arrow opens the element list
    host.click(kDist.x + 260 + 20, kDist.y + 60 + 30);  // its second row: wait
    button(kDist, kSolveX, y);
    host.after(100).then([&] {
        ASSERT_TRUE(st.fit.cs2.empty()) << st.fit.cs0;
        screenshot("distribution_refit");
        const int area = (px2 - px1 + 1) * (py2 - py1 + 1);
        EXPECT_EQ(count(px1, py1, px2, py2, tk.colours.cwindow), area);
        EXPECT_GT(label_pixels, 0);
        EXPECT_EQ(count(lx1, ly1, lx2, ly2, tk.colours.cframe), label_pixels);
        EXPECT_EQ(count(kDist.x + 258, kDist.y + 134, kDist.x + 396, kDist.y + 134, 15), edge_pixels);
    });
    button(kDist, kExitX, y);
    solvedist(ctx());
    EXPECT_EQ(engine.watch.messnr, 2);
}

// An M/M/1 queue: long runs for the mean-value dialog.
const char* const kMM1 = "p queue 65535 r\nt arrive e(100)\nz queue k(1) 1\nt serve e(50)\nv queue k(1) 1\n";

TEST_F(DialogTest, MeanValuesBarsAndABreak) {
    use(kMM1);
    st.estimation.prober = Probe::ModelTime;
    st.estimation.stepevents = 10000;
    engine.watch.fxy = 6;
    st.mean.measure = {4, 2};    // Utilisation
    st.mean.element = {2, 0};    // of serve
    st.mean.exactness = {3, 0};  // 10 %
    const int y = 235;
    for (int i = 0; i < 3; ++i) button(kMean, kSolveX, y);
    host.after(100).then([&] {
        EXPECT_EQ(st.curves.curvenr, 3);
        EXPECT_NEAR(st.curves.curve[1][1], 0.5, 0.05);
        EXPECT_EQ(st.curves.curve[1][1], st.curves.curve[2][1]);  // the same seed, the same bar
        screenshot("mean_values");
    });
    // A long run broken off: no bar is added.
    host.after(100).then([&] { st.estimation.stepevents = 100000000; });
    button(kMean, kSolveX, y);
    host.after(30).click(kMean.x + 200, kMean.y + 150);
    host.click(kMean.x + 98 + 15 + 40, kMean.y + 90 + 30 + 10);  // Ok of "Break Simulation"
    host.after(100).then([&] { EXPECT_EQ(st.curves.curvenr, 3); });
    button(kMean, kSaveX, y);
    host.click(kMean.x + 100 + 160, kMean.y + 100 + 30 + 10);
    host.after(100).then([&] {
        const std::string table = file("noname.mea");
        EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3);
    });
    button(kMean, kExitX, y);
    solvemean(ctx());
}

// After a Solve with "auto" the settle field shows where automatic settling stopped, covering the
// whole of the field's own number, however long that is.
TEST_F(DialogTest, TheSettlingTimeShownCoversTheWholeSettleField) {
    use(kMM1);
    net.settle = 123456789;
    st.estimation.settlingc = true;
    st.estimation.exactw = 0;
    st.estimation.prober = Probe::ModelTime;
    st.estimation.stepevents = 1000;
    st.mean.measure = {4, 2};  // Utilisation
    st.mean.element = {2, 0};  // of serve
    button(kMean, kSolveX, 235);
    host.after(100).then([&] {
        ASSERT_GT(engine.maxauto, 0);
        ASSERT_LT(engine.maxauto, 100000);  // at most 5 digits: nothing is written right of them
        const int x = kMean.x + 260 + 8 * 6, y = kMean.y + 177;
        const int w = 8 * 5, h = 8;
        EXPECT_EQ(count(x, y, x + w - 1, y + h - 1, 15), w * h) << "digits of the settle field are left";
    });
    button(kMean, kExitX, 235);
    solvemean(ctx());
}

// The seed, settle and probe fields take whole numbers that their values hold, and nothing else.
TEST_F(DialogTest, TheWholeNumberFieldsTakeOnlyWhatTheirValuesHold) {
    use(kMM1);
    const auto type_into = [&](int y, const char* typed) {
        host.click(kMean.x + 264, kMean.y + y + 2).type(typed).key(Key::Enter);
    };
    type_into(208, "9.2233720369e18");  // probe: beyond what a count of observations holds
    type_into(145, "4294967295.6");     // seed: rounds to 2^32
    type_into(177, "7.5");              // settle: rounded, halves to even
    host.after(50).then([&] {
        EXPECT_EQ(st.estimation.stepevents, 100);
        EXPECT_EQ(engine.rng.startseed, 21);
        EXPECT_EQ(net.settle, 8);
    });
    button(kMean, kExitX, 235);
    solvemean(ctx());
}

// A settling time typed into a dialog changes a model whose file holds one.
TEST_F(DialogTest, ASettlingTimeTypedIntoADialogMarksAModelThatHoldsOneChanged) {
    struct Case {
        const char* model;
        const char* typed;
        int changed;
    };
    const std::string with_line = std::string("s 3\n") + kMM1;
    for (const Case k :
         {Case{with_line.c_str(), "7", 1}, Case{kMM1, "7", 0}, Case{with_line.c_str(), "", 0}}) {
        use(k.model);
        services.changed = 0;
        host.click(kMean.x + 264, kMean.y + 177 + 2).type(k.typed).key(Key::Enter);
        button(kMean, kExitX, 235);
        solvemean(ctx());
        EXPECT_EQ(services.changed, k.changed) << k.model << " typed " << k.typed;
    }
}

// The global keys still act while a Solve runs, and do not ask whether to break it; a click does.
TEST_F(DialogTest, AGlobalKeyIsServedDuringARunAndAClickAsksToBreak) {
    use(kMM1);
    st.estimation.prober = Probe::ModelTime;
    st.estimation.stepevents = 100000000;
    st.mean.measure = {4, 2};  // Utilisation
    st.mean.element = {2, 0};  // of serve
    int served = 0;
    tk.on_hotkey = [&](int k) {
        EXPECT_EQ(k, Key::CtrlP);
        ++served;
    };
    const int y = 235;
    button(kMean, kSolveX, y);
    host.after(30).key(Key::CtrlP);
    host.after(30).then([&] { EXPECT_EQ(served, 1); });
    host.after(30).click(kMean.x + 200, kMean.y + 150);
    host.click(kMean.x + 98 + 15 + 40, kMean.y + 90 + 30 + 10);  // Ok of "Break Simulation"
    button(kMean, kExitX, y);
    solvemean(ctx());
    EXPECT_EQ(served, 1);
    EXPECT_EQ(st.curves.curvenr, 0);  // the broken run added no bar
}

// A cycle of two constant delays bound to X and Y: t1 is busy x / (x + y) of the time.
const char* const kCycle =
    "p p1 1 r\nm 1 1\np p2 1 r\n"
    "t t1 k(x)\nv p1 k(1) 1\nz p2 k(1) 1\n"
    "t t2 k(y)\nv p2 k(1) 1\nz p1 k(1) 1\n";

TEST_F(DialogTest, ExperimentSurfaceAndItsPhoto) {
    use(kCycle);
    st.estimation.exactw = 0;
    st.trial.exactness = {1, 0};
    st.trial.measure = {4, 2};  // Utilisation of t1
    st.estimation.prober = Probe::ModelTime;
    st.estimation.stepevents = 2000;
    st.xsteps = 5;
    st.ysteps = 5;
    const int y = 269;
    button(kTrial, kSolveX, y);
    host.after(100).then([&] {
        EXPECT_TRUE(st.surface);
        EXPECT_NEAR(st.curves.curve[1][6], 10.0 / 11, 0.01);  // x 10, y 1
        screenshot("experiment_surface");
    });
    button(kTrial, kPhotoX, y);
    host.after(100).then([&] { screenshot("experiment_surface_full"); });
    host.click(210 + 125 + 40, 210 + 25 + 10);  // Ok of the photo dialog
    solvetrial(ctx());
    EXPECT_EQ(services.rebuilt, 1);
    EXPECT_GT(file("noname.pcx").size(), 128u);
}

TEST_F(DialogTest, ExperimentCurvesAndTheirPrint) {
    std::string text = kCycle;
    text.replace(text.find("k(y)"), 4, "k(5)");
    use(text);
    st.estimation.exactw = 0;
    st.trial.exactness = {1, 0};
    st.trial.measure = {4, 2};
    st.estimation.prober = Probe::ModelTime;
    st.estimation.stepevents = 2000;
    const int y = 269;
    button(kTrial, kSolveX, y);
    host.after(100).then([&] { net.tra[2].parameter1 = 10; });
    button(kTrial, kSolveX, y);
    host.after(100).then([&] {
        EXPECT_EQ(st.curves.curvenr, 2);
        EXPECT_NEAR(st.curves.curve[11][2], 10.0 / 20, 0.01);
        screenshot("experiment_curves");
    });
    const std::string printer = (dir / "lpt1").string();
    setenv("QUORLA_LPT1", printer.c_str(), 1);
    button(kTrial, kPrintX, y);
    solvetrial(ctx());
    unsetenv("QUORLA_LPT1");
    EXPECT_EQ(services.rebuilt, 1);
    EXPECT_GT(file("lpt1").size(), 1000u);
}

TEST_F(DialogTest, TheRangeFieldsShowTheVariableChosen) {
    use(kCycle);
    st.xr1 = 3;
    st.xr2 = 7;
    st.xsteps = 4;
    // The fields' pixels with Y chosen when the dialog opens.
    const int x1 = kTrial.x + 257, x2 = kTrial.x + 400, y1 = kTrial.y + 157, y2 = kTrial.y + 172;
    std::vector<std::uint8_t> with_y;
    st.trial.variable = {2, 0};
    host.after(10).then([&] {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                with_y.push_back(tk.screen.pixels()[std::size_t(y) * Screen::width + std::size_t(x)]);
    });
    button(kTrial, kExitX, 269);
    solvetrial(ctx());
    // Opened on X, then switched to Y: the fields show Y's range, not X's.
    st.trial.variable = {1, 0};
    host.click(kTrial.x + 372 + 13, kTrial.y + 110);      // the arrow of the X/Y list
    host.click(kTrial.x + 372 + 2, kTrial.y + 110 + 30);  // Y
    host.after(300).then([&] {  // the list shows the row taken for a moment before it closes
        std::vector<std::uint8_t> now;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                now.push_back(tk.screen.pixels()[std::size_t(y) * Screen::width + std::size_t(x)]);
        EXPECT_TRUE(now == with_y);
    });
    button(kTrial, kExitX, 269);
    solvetrial(ctx());
    EXPECT_EQ(st.trial.variable.sel, 2);
}

TEST_F(DialogTest, ExperimentBoundsKeepWhatWasTypedAndStepsStayWithinTheirRange) {
    use(kCycle);
    host.click(kTrial.x + 262, kTrial.y + 162);  // var-min
    host.type("2.75");
    host.key(Key::Enter);
    host.click(kTrial.x + 380, kTrial.y + 162);  // steps
    host.type("51");
    host.key(Key::Enter);
    button(kTrial, kExitX, 269);
    solvetrial(ctx());
    EXPECT_EQ(st.xr1, 2.75f);
    EXPECT_EQ(st.xsteps, 10);
}

TEST_F(DialogTest, ReachabilityReportIsWrittenAndShown) {
    use("p p1 1 r\nm 1 1\np p2 1 r\nt t1 k(0)\nv p1 k(1) 1\nz p2 k(1) 1\nt t2 k(0)\nv p2 k(1) 1\nz p1 k(1) "
        "1\n");
    host.after(100).then([&] { screenshot("reachability_report"); });
    host.key(Key::Escape);
    solveanalyze(ctx());
    const std::string report = file("noname.ana");
    EXPECT_NE(report.find("m1   -> t1       -> m2  \r\n"), std::string::npos);
    EXPECT_EQ(net.pla[1].markierung, 1u);  // the run stands at the initial marking again
}

TEST_F(DialogTest, ASumMeasureNeedsATimeProbe) {
    use(kMM1);
    st.mean.measure = {1, 0};  // ServiceSum
    st.mean.element = {1, 0};
    st.estimation.prober = Probe::Observations;
    const int y = 235;
    button(kMean, kSolveX, y);
    bool told = false;
    host.after(100).then(
        [&] { told = count(kMean.x + 130, kMean.y + 90, kMean.x + 280, kMean.y + 101, 3) > 1000; });
    host.key(Key::Enter);
    host.after(100).then([&] {
        EXPECT_EQ(st.curves.curvenr, 0);
        st.estimation.prober = Probe::ModelTime;  // with a span of model time it runs
    });
    button(kMean, kSolveX, y);
    button(kMean, kExitX, y);
    solvemean(ctx());
    EXPECT_TRUE(told);
    EXPECT_EQ(st.curves.curvenr, 1);
    EXPECT_GT(st.curves.curve[1][1], 0);
}

TEST_F(DialogTest, AResultFileThatCannotBeWrittenIsReported) {
    use(kMM1);
    st.lastsolve = SolveDialog::Mean;
    st.curves.curvenr = 1;
    st.curves.curve[1][1] = 0.5f;
    services.dir = (dir / "missing" / "").string();
    const int y = 235;
    button(kMean, kSaveX, y);
    host.click(kMean.x + 100 + 160, kMean.y + 100 + 30 + 10);
    bool told = false;
    host.after(100).then([&] {
        // The message box's title bar stands where the Save Results dialog was.
        told = count(kMean.x + 105, kMean.y + 106, kMean.x + 295, kMean.y + 117, 3) > 1000;
    });
    host.key(Key::Enter);
    button(kMean, kExitX, y);
    solvemean(ctx());
    EXPECT_TRUE(told);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(DialogTest, ABrokenReachabilityAnalysisLeavesAnEmptyReportAndAnOrdinaryRun) {
    // A counter of many markings, so that the search polls several times.
    use("p n 60000 r\nt up k(0)\nz n k(1) 1\n");
    net.capacity = Capacities::from_count(Index(autosize(16777216)));
    std::ofstream(dir / "noname.ana") << "an old report";
    host.after(1).click(300, 300);
    host.click(225 + 15 + 40, 200 + 30 + 10);  // Ok of "Break Analysis"
    solveanalyze(ctx());
    EXPECT_EQ(file("noname.ana"), "");
    EXPECT_FALSE(engine.anac);
    EXPECT_EQ(net.pla[1].markierung, 0u);
    engine.timestep(false);
    EXPECT_EQ(net.pla[1].markierung, 0u);  // the firing completes at the next step
    engine.timestep(false);
    EXPECT_EQ(net.pla[1].markierung, 1u);
}

}  // namespace
}  // namespace quorla::test
