// The scope's series: scrolling by observation or by model time, raising the top of the plot,
// and the running mean; the queue window's counts.
#include "shell/monitors.h"

#include "shell/app_fixture.h"
#include "toolkit/windows.h"

namespace quorla::testing {
namespace {

struct ScopeSeries : ShellApp {
    Scope& s = app.shellstate.monitors.scope;
    void SetUp() override {
        ShellApp::SetUp();
        pla p;
        p.name = "p", p.kapazitaet = 100;
        app.net.pla.push_back(p);
        app.loadflag = true;
        app.engine.event = 1;       // not a fresh run, which would clear the scope
        app.engine.watch.fxy2 = 8;  // QueueLength: the marking of place 1
        app.engine.watch.messnr = 1;
        setscope(tk, s, app.net, app.engine);
    }
    void TearDown() override {
        restorewindow(tk);
        ShellApp::TearDown();
    }
    /// One observation of marking m at time t.
    void sample(std::uint32_t m, Comp t) {
        app.net.pla[1].markierung = m;
        app.engine.time = t;
        app.engine.watch.match = true;
        showscope(tk, s, app.net, app.engine, true);
    }
};

TEST_F(ScopeSeries, ByObservationEachSampleScrollsFivePixels) {
    s.scopescale = 0;
    sample(1, 0);
    EXPECT_EQ(s.dxx, 0);  // the first sample only sets the level
    sample(1, 0);
    EXPECT_EQ(s.dxx, 5);
    const std::int64_t l = s.l;
    showscope(tk, s, app.net, app.engine, true);  // no observation: nothing happens in this mode
    EXPECT_EQ(s.l, l);
}

TEST_F(ScopeSeries, ByTimeTheScrollFollowsModelTimeAndEveryCallWeighsTheMean) {
    s.scopescale = 1;
    sample(1, 0);
    sample(1, 0);
    EXPECT_EQ(s.dxx, 0);  // the same model time: no scroll
    sample(1, 10);
    EXPECT_EQ(s.dxx, 2);  // Trunc(10 / 1000 x 299)
    app.net.pla[1].markierung = 4;
    showscope(tk, s, app.net, app.engine, true);  // without an observation the current value counts again
    EXPECT_EQ(s.l, 5);
    EXPECT_DOUBLE_EQ(s.ex, 1.0);
}

TEST_F(ScopeSeries, ByTimeTheScrollStartsAtTheClearAfterAReset) {
    s.scopescale = 1;
    sample(1, 0);
    sample(1, 500);
    sample(1, 500);                             // the last event of the run: the same instant, no scroll
    app.engine.time = 0, app.engine.event = 0;  // Reset: the refresh clears the series
    showscope(tk, s, app.net, app.engine, true);
    app.engine.event = 1;
    sample(1, 0);
    sample(1, 10);
    EXPECT_EQ(s.dxx, 2);  // measured from the reset run's start, not from time 500 of the old run
}

TEST_F(ScopeSeries, ByTimeAJumpWiderThanTheSpanScrollsTheWholePlot) {
    s.scopescale = 1;
    sample(1, 0);
    sample(1, 0);
    for (const Comp jump : {Comp(2000), Comp(4000000000000000000)}) {
        sample(1, app.engine.time + jump);
        EXPECT_EQ(s.dxx, Scope::a) << jump;
    }
}

TEST_F(ScopeSeries, ASampleAboveTheTopRaisesItToARoundValue) {
    s.scopescale = 0;
    sample(3, 0);
    EXPECT_DOUBLE_EQ(s.yr, 5.0);  // 1.5 x 3 = 4.5, rounded up
    EXPECT_EQ(scope_row(s, 5.0), Scope::y);
    EXPECT_EQ(scope_row(s, 0.0), Scope::y + Scope::b - 1);
}

TEST(QueueWindow, FreeRoomIsNeverNegative) {
    pla p;
    p.kapazitaet = 5, p.reserviert = 1, p.markierung = 2;
    EXPECT_EQ(queue_free(p), 2);
    p.kapazitaet = 2, p.reserviert = 2, p.markierung = 1;
    EXPECT_EQ(queue_free(p), 0);
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST_F(ShellApp, ARightClickOutsideEndsTheSettingsOfTheScopeAndTheQueueWindow) {
    pla p;
    p.name = "p";
    app.net.pla.push_back(p);
    services.setscope();
    host.click(200, 350, 2).key(27).click(5, 470, 2);  // inside, the Esc key, then outside
    services.editscope();
    activewindow(tk, app.editor.scopeflag);
    restorewindow(tk);
    app.editor.scopeflag = 0;
    services.setqueue();
    host.click(5, 470, 2);
    services.editqueue();
    activewindow(tk, app.editor.queueflag);
    restorewindow(tk);
    app.editor.queueflag = 0;
}

TEST_F(ShellApp, TheScopesTimeSpanStaysWithinTheTimeCounter) {
    // A span past the counter's range would turn negative and run the plot backwards.
    services.setscope();
    host.click(440, 383).type("9.223372037e18").key(13).click(5, 470);
    services.editscope();
    EXPECT_GT(app.shellstate.monitors.scope.t, 0);
    activewindow(tk, app.editor.scopeflag);
    restorewindow(tk);
    app.editor.scopeflag = 0;
}

}  // namespace
}  // namespace quorla::testing
