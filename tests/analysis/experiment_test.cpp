// Experiments over one and two variables, mean-value bars, and the result tables.
#include "analysis/experiment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "analysis/histogram.h"
#include "analysis/resultfiles.h"
#include "base/text.h"
#include "netfixture.h"

namespace quorla::test {
namespace {

// Poisson arrivals (mean distance 1000) admitted at once into a queue of capacity x before one
// exponential server (mean 800); what does not fit is lost. The queue holds the waiting tokens,
// so the system holds at most x + 1.
const char* const kMM1K =
    "p buffer 65535 r\n"
    "p queue x r\n"
    "t gen e(1000)\n"
    "z buffer k(1) 1\n"
    "t admit k(0)\n"
    "v buffer k(1) 1\n"
    "z queue k(1) 1 *\n"
    "t serve e(800)\n"
    "v queue k(1) 1\n";

// One token going round two constant delays: t1 is busy x / (x + y) of the time.
const char* const kCycle =
    "p p1 1 r\nm 1 1\np p2 1 r\n"
    "t t1 k(x)\nv p1 k(1) 1\nz p2 k(1) 1\n"
    "t t2 k(y)\nv p2 k(1) 1\nz p1 k(1) 1\n";

double loss_probability(double rho, int n) {
    return (1 - rho) * std::pow(rho, n) / (1 - std::pow(rho, n + 1));
}

struct Bench {
    Net net;
    Engine engine{net};
    AnalysisState st;
    explicit Bench(const std::string& text, int fxy, Index e) : net(load_net(text)) {
        engine.watch.fxy = std::uint8_t(fxy);
        engine.watch.messnr = e;
        st.estimation.settlingc = false;
    }
};

TEST(Experiment, LossProbabilityOfMM1KOverK) {
    Bench s(kMM1K, 17, 2);  // LossProbability of queue
    s.st.xr1 = 1;
    s.st.xr2 = 5;
    s.st.xsteps = 4;
    s.st.estimation.prober = Probe::ModelTime;
    s.st.estimation.stepevents = 1000000;
    s.st.estimation.exactw = 38416;  // 1 %
    SilentControl control;
    const TrialResult r = trial_curve(s.engine, s.net, s.st, control);
    ASSERT_EQ(r.outcome, RunOutcome::Done);
    const CurveStore& cs = s.st.curves;
    ASSERT_EQ(cs.curvenr, 1);
    ASSERT_EQ(cs.curvepoints[1], 5);
    for (int k = 1; k <= 5; ++k) {
        const double theory = loss_probability(0.8, k + 1);
        EXPECT_NEAR(cs.curve[std::size_t(k)][1], theory, 2 * 0.01 * theory) << "K = " << k;
    }
    EXPECT_EQ(r.ex.maxx, 1);  // the smallest queue loses most
    EXPECT_EQ(r.ex.minx, 5);
    EXPECT_EQ(s.net.pla[2].kapazitaet, 5u);  // the last grid point stays in the model
}

/// X over 1, 4, 7, 10 and Y over 2, 5, 8, each point a run of 1000 time units.
void small_grid(AnalysisState& st) {
    st.xr1 = 1, st.xr2 = 10, st.xsteps = 3;
    st.yr1 = 2, st.yr2 = 8, st.ysteps = 2;
    st.estimation.exactw = 0;
    st.estimation.prober = Probe::ModelTime;
    st.estimation.stepevents = 1000;
}

TEST(Experiment, TwoVariableGridAgainstItsFormula) {
    Bench s(kCycle, 6, 1);  // Utilisation of t1
    s.st.xr1 = 1, s.st.xr2 = 10, s.st.xsteps = 3;
    s.st.yr1 = 2, s.st.yr2 = 8, s.st.ysteps = 2;
    s.st.yaxis.steps = 7;
    s.st.estimation.exactw = 0;
    s.st.estimation.prober = Probe::ModelTime;
    s.st.estimation.stepevents = 10000;
    SilentControl control;
    const TrialResult r = trial_grid(s.engine, s.net, s.st, control);
    ASSERT_EQ(r.outcome, RunOutcome::Done);
    for (int k = 1; k <= 4; ++k)
        for (int j = 1; j <= 3; ++j) {
            const double x = 1 + 3 * (k - 1), y = 2 + 3 * (j - 1);
            EXPECT_NEAR(s.st.curves.curve[std::size_t(j)][std::size_t(k)], x / (x + y), 0.01)
                << x << " " << y;
        }
    EXPECT_EQ(r.ex.maxx, 10);
    EXPECT_EQ(r.ex.maxy, 2);
    EXPECT_EQ(r.ex.minx, 1);
    EXPECT_EQ(r.ex.miny, 8);
    EXPECT_EQ(s.st.ysteps, 2);       // Y's steps are its own
    EXPECT_EQ(s.st.yaxis.steps, 7);  // and the surface leaves the curve axis alone
    EXPECT_EQ(s.st.zaxis.min, 0);
    EXPECT_DOUBLE_EQ(s.st.zaxis.max, 0.9);  // 10 / 12 rounded up

    const std::string table = tri_table(s.st, true);
    EXPECT_EQ(table.substr(0, table.find('\r')), "0\t2    \t5    \t8    ");
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 5);
    EXPECT_NE(table.find("\r\n10   \t"), std::string::npos);
}

TEST(Experiment, ASurfaceKeepsTheRangesItWasSolvedOver) {
    // Editing the ranges for the next Solve must not relabel the grid already computed.
    Bench s(kCycle, 6, 1);
    small_grid(s.st);
    SilentControl control;
    ASSERT_EQ(trial_grid(s.engine, s.net, s.st, control).outcome, RunOutcome::Done);
    const std::string solved = tri_table(s.st, true);
    s.st.xr2 = 40, s.st.xsteps = 9;
    s.st.yr1 = 0, s.st.ysteps = 5;
    EXPECT_EQ(tri_table(s.st, true), solved);
    EXPECT_EQ(solved.substr(0, solved.find('\r')), "0\t2    \t5    \t8    ");
}

TEST(Experiment, ABrokenSurfaceHoldsNoValueOfAnEarlierOne) {
    // The points a broken Solve did not reach hold -1, "no value", not the results of the Solve
    // before it, so that a saved table claims only what this Solve computed.
    Bench s(kCycle, 6, 1);
    small_grid(s.st);
    SilentControl control;
    ASSERT_EQ(trial_grid(s.engine, s.net, s.st, control).outcome, RunOutcome::Done);
    CountingControl stop(1000);
    ASSERT_EQ(trial_grid(s.engine, s.net, s.st, stop).outcome, RunOutcome::Broken);
    const CurveStore& cs = s.st.curves;
    EXPECT_NEAR(cs.curve[1][1], 1.0 / 3, 0.01);  // x 1, y 2: reached again
    EXPECT_EQ(cs.curve[3][4], -1);               // x 10, y 8: not reached
    const std::string table = tri_table(s.st, true);
    EXPECT_EQ(table.substr(table.rfind("\t") + 1), "-1   \r\n");
}

TEST(Experiment, AGridIsSavedOnlyWhileTheStoreHoldsIt) {
    // Another dialog drops the surface and writes its own values over the store; a grid saved
    // then, or before any two-variable Solve, holds "no value" at every point.
    Bench s(kCycle, 6, 1);
    small_grid(s.st);
    SilentControl control;
    ASSERT_EQ(trial_grid(s.engine, s.net, s.st, control).outcome, RunOutcome::Done);
    s.st.curves.curvenr = 0;
    s.st.curves.curve[1][1] = 0.29f;  // a histogram's first class
    const std::string dropped = tri_table(s.st, true);
    EXPECT_EQ(dropped.find("0.29"), std::string::npos) << dropped;
    EXPECT_NE(dropped.find("\r\n1    \t-1   \t-1   \t-1   \r\n"), std::string::npos) << dropped;
    AnalysisState fresh;
    fresh.xr1 = 1, fresh.xr2 = 2, fresh.xsteps = 1, fresh.yr1 = 1, fresh.yr2 = 2, fresh.ysteps = 1;
    fresh.curves.curvenr = 1;
    fresh.curves.curve[1][1] = 0.29f;  // a mean-value bar
    EXPECT_EQ(tri_table(fresh, true), "0\t1    \t2    \r\n1    \t-1   \t-1   \r\n2    \t-1   \t-1   \r\n");
    // A surface is no curve: with Y unbound afterwards, a one-variable table has no line of it.
    s.st.curves.curvenr = 1;
    s.st.curves.curvepoints[1] = 10;  // left by a histogram before the grid
    EXPECT_EQ(tri_table(s.st, false), "");
}

TEST(Experiment, OnlyYBoundStepsY) {
    std::string text = kCycle;
    text.replace(text.find("k(x)"), 4, "k(1)");
    Bench s(text, 6, 1);
    s.st.yr1 = 1, s.st.yr2 = 3, s.st.ysteps = 2;
    s.st.estimation.exactw = 0;
    s.st.estimation.prober = Probe::ModelTime;
    s.st.estimation.stepevents = 3000;
    SilentControl control;
    ASSERT_EQ(trial_curve(s.engine, s.net, s.st, control).outcome, RunOutcome::Done);
    const CurveStore& cs = s.st.curves;
    EXPECT_EQ(cs.curvepoints[1], 3);
    EXPECT_EQ(cs.curveminx[1], 1);
    EXPECT_EQ(cs.curvemaxx[1], 3);
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(cs.curve[std::size_t(j)][1], 1.0 / (1 + j), 0.01);
}

TEST(Experiment, ABrokenCurveLeavesTheHeldCurvesAlone) {
    Bench s(kCycle, 6, 1);
    s.st.xsteps = 2, s.st.yr1 = 1, s.st.yr2 = 1;
    s.st.estimation.exactw = 0;
    s.st.estimation.prober = Probe::ModelTime;
    SilentControl quiet;
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(trial_curve(s.engine, s.net, s.st, quiet).outcome, RunOutcome::Done);
    const CurveStore before = s.st.curves;
    CountingControl stop(150);
    EXPECT_EQ(trial_curve(s.engine, s.net, s.st, stop).outcome, RunOutcome::Broken);
    EXPECT_EQ(s.st.curves.curvenr, 10);
    EXPECT_EQ(s.st.curves.curve, before.curve);
}

TEST(MeanValues, TheEleventhBarReplacesTheTenth) {
    Bench s(kCycle, 6, 1);
    s.net.vary.element.clear();
    s.st.estimation.exactw = 0;
    s.st.estimation.prober = Probe::ModelTime;
    s.st.estimation.stepevents = 1000;
    SilentControl control;
    for (int i = 1; i <= 11; ++i) {
        s.net.tra[1].parameter1 = float(i);
        s.net.tra[2].parameter1 = 10;
        ASSERT_EQ(mean_bar(s.engine, s.net, s.st, control).outcome, RunOutcome::Done);
    }
    EXPECT_EQ(s.st.curves.curvenr, 10);
    EXPECT_NEAR(s.st.curves.curve[9][1], 9.0 / 19, 0.01);
    EXPECT_NEAR(s.st.curves.curve[10][1], 11.0 / 21, 0.01);
    EXPECT_EQ(s.st.yaxis.min, 0);
    EXPECT_DOUBLE_EQ(s.st.yaxis.max, 0.6);
}

TEST(MeanValues, TheSettlingShownIsThatOfTheLastSolve) {
    // A Reset with a long fixed settling between two equal Solves must not leave its time behind
    // as the time at which the second Solve's automatic settling stopped.
    for (const bool curve : {false, true}) {
        Bench s(kMM1K, 20, 2);  // QueueLength of queue
        s.net.pla[2].kapazitaet = 3;
        s.st.xr1 = 3, s.st.xr2 = 3, s.st.xsteps = 1;
        s.st.estimation.settlingc = true;
        s.st.estimation.exactw = 0;
        s.st.estimation.prober = Probe::ModelTime;
        s.st.estimation.stepevents = 1000;
        SilentControl control;
        const auto solve = [&] {
            return curve ? trial_curve(s.engine, s.net, s.st, control).outcome
                         : mean_bar(s.engine, s.net, s.st, control).outcome;
        };
        ASSERT_EQ(solve(), RunOutcome::Done);
        const Comp settled = s.engine.maxauto;
        ASSERT_GT(settled, 0);
        s.net.settle = 100 * settled;
        s.engine.initsim(false);
        ASSERT_GE(s.engine.maxauto, s.net.settle);
        ASSERT_EQ(solve(), RunOutcome::Done);
        EXPECT_EQ(s.engine.maxauto, settled) << (curve ? "experiment" : "mean values");
    }
}

TEST(ResultFiles, MeanAndDistributionTables) {
    CurveStore cs;
    cs.curvenr = 2;
    cs.curve[1][1] = 12.5f;
    cs.curve[2][1] = 0.0421f;
    EXPECT_EQ(mea_table(cs), "1    \t12.5 \r\n2    \t0.0421\r\n");

    SavedHistogram h;
    h.samplemin = 0;
    h.samplemax = 95.3f;
    h.classwidth = 10;
    h.freq[1] = 0.47f;
    h.freq[2] = 0.03f;  // a Single is written as its shortest decimal: 0.03, not 0.0299
    h.freq[10] = 0.5f;
    const std::string dis = dis_table(h);
    EXPECT_EQ(dis.substr(0, 42), "0        0.47\r\n10       0.03\r\n20       0\r\n");
    EXPECT_NE(dis.find("\r\n90       0.5\r\n100      0\r\n"), std::string::npos);
    EXPECT_EQ(std::count(dis.begin(), dis.end(), '\n'), 11);

    AnalysisState st;
    st.curves.curvenr = 1;
    st.curves.curvepoints[1] = 3;
    st.curves.curveminx[1] = 1;
    st.curves.curvemaxx[1] = 3;
    st.curves.curve[1][1] = 0.5f;
    st.curves.curve[2][1] = 0.07f;
    st.curves.curve[3][1] = -1;
    EXPECT_EQ(tri_table(st, false), "1    \t0.5  \r\n2    \t0.07 \r\n3    \t-1   \r\n");
}

TEST(ResultFiles, EveryValueKeepsFiveSignificantDigits) {
    // The loss probabilities of a queue, and values beyond five characters either way.
    const float values[] = {0.497f, 0.23456f, 0.1f, 0.0812f, 0.0634f, 0.00123456f, 12345.678f, 1234567.f, -1};
    const int n = int(std::size(values));
    AnalysisState st;
    CurveStore& cs = st.curves;
    cs.curvenr = 1;
    cs.curvepoints[1] = n;
    cs.curveminx[1] = 0.0012345f;  // x steps of 0.0012345
    cs.curvemaxx[1] = 0.0012345f * float(n);
    for (int i = 1; i <= n; ++i) cs.curve[std::size_t(i)][1] = values[i - 1];
    const std::vector<std::string> tri = split_lines(tri_table(st, false));
    ASSERT_EQ(int(tri.size()), n);
    for (int i = 1; i <= n; ++i) {
        const std::string& line = tri[std::size_t(i - 1)];
        const double x = std::strtod(line.c_str(), nullptr);
        const double v = std::strtod(line.c_str() + line.find('\t') + 1, nullptr);
        EXPECT_NEAR(x, 0.0012345 * i, 0.0012345 * i * 1e-4) << line;
        EXPECT_NEAR(v, values[i - 1], std::abs(values[i - 1]) * 1e-4) << line;
        EXPECT_GE(line.find('\t'), 5u) << line;  // the columns keep their width
    }
    EXPECT_EQ(tri[0], "0.0012345\t0.497");
    EXPECT_EQ(tri[n - 1].substr(tri[n - 1].find('\t')), "\t-1   ");
    // The mean-value bars alike.
    cs.curvenr = 8;
    for (int c = 1; c <= 8; ++c) cs.curve[std::size_t(c)][1] = values[c - 1];
    const std::vector<std::string> mea = split_lines(mea_table(cs));
    ASSERT_EQ(mea.size(), 8u);
    for (std::size_t c = 0; c < 8; ++c)
        EXPECT_NEAR(std::strtod(mea[c].c_str() + 6, nullptr), values[c], values[c] * 1e-4) << mea[c];
    EXPECT_EQ(mea[1], "2    \t0.23456");
}

TEST(ResultFiles, ASavedTableDrivesASecondModelToTheSameMean) {
    auto measure = [](Net& net) {
        Engine engine(net);
        engine.watch.fxy2 = 2;
        engine.watch.messnr = 1;
        SilentControl control;
        return distribution(engine, net, 1000, 10, control);
    };
    Net first = load_net("p a 2 r\nm 1 1\nt serve g(10,29)\nv a k(1) 1\nz a k(1) 1\n");
    const Histogram h = measure(first);
    ASSERT_EQ(h.outcome, RunOutcome::Done);
    SavedHistogram saved;
    saved.samplemin = h.samplemin;
    saved.samplemax = h.samplemax;
    saved.classwidth = h.classwidth;
    std::copy(h.freq.begin(), h.freq.end(), saved.freq.begin() + 1);
    Net second = load_net("p a 2 r\nm 1 1\nt serve cservice(0,0,0)\nv a k(1) 1\nz a k(1) 1\n",
                          {{"service", dis_table(saved)}});
    const Histogram again = measure(second);
    ASSERT_EQ(again.outcome, RunOutcome::Done);
    EXPECT_NEAR(again.ex, h.ex, 0.03 * h.ex);
    EXPECT_EQ(again.samplemin, 10);
    EXPECT_EQ(again.samplemax, 29);
}

}  // namespace
}  // namespace quorla::test
