// The chi-square fit: its candidates on measured delays, and its rules for gathering classes.
#include "analysis/chifit.h"

#include <gtest/gtest.h>

#include "analysis/histogram.h"
#include "netfixture.h"

namespace quorla::test {
namespace {

FitResult fit_of(const Histogram& h, int n) {
    FitResult fit;
    fit.cp2 = -7;  // a value the fit must leave alone when it names one parameter
    chitest(FitInput{h.freq, h.samplemin, h.samplemax, h.classwidth, h.ex, h.dx, n}, fit);
    return fit;
}

/// The fit of 1000 measured service times of a transition with this delay.
FitResult fit_of_delay(const std::string& delay) {
    Net net = load_net("p a 2 r\nm 1 1\nt serve " + delay + "\nv a k(1) 1\nz a k(1) 1\n");
    Engine engine(net);
    engine.watch.fxy2 = 2;
    engine.watch.messnr = 1;
    SilentControl control;
    const Histogram h = distribution(engine, net, 1000, 10, control);
    EXPECT_EQ(h.outcome, RunOutcome::Done);
    return fit_of(h, 1000);
}

TEST(ChiFit, EachDelayGetsItsOwnFit) {
    struct Case {
        const char* delay;
        const char* fit;
        double p1, p2, tolerance;
    };
    const Case cases[] = {
        {"k(5)", "constant", 5, -7, 0},  // the value itself
        {"g(10,29)", "uniform1", 10, 29, 0},
        {"e(20)", "exponen.", 1 / 20.5, -7, 0.004},
        // Eleven values in classes of 2: the class of the maximum reaches past the range
        {"g(0,10)", "uniform1", 0, 10, 0},
        {"r(20,3)", "erlang-k", 20.5, 3, 1.5},
        {"n(100,10)", "normal", 100.5, 10, 1},
    };
    for (const Case& c : cases) {
        const FitResult fit = fit_of_delay(c.delay);
        EXPECT_EQ(fit.cs0, c.fit) << c.delay;
        EXPECT_NEAR(fit.cp1, c.p1, c.tolerance) << c.delay;
        EXPECT_NEAR(fit.cp2, c.p2, c.tolerance) << c.delay;
    }
}

TEST(ChiFit, ParameterNames) {
    Histogram h = make_histogram(Observations{{5, 5}, {1, 1}}, 10);
    FitResult fit = fit_of(h, 2);
    EXPECT_EQ(fit.cs1, "k     ");
    EXPECT_EQ(fit.cs2, "");
    // Fewer than 5 observations: no class enters the sum, so the uniform candidate passes.
    h = make_histogram(Observations{{1, 2, 8, 9}, {1, 1, 1, 1}}, 10);
    fit = fit_of(h, 4);
    EXPECT_EQ(fit.cs0, "uniform1");
    EXPECT_EQ(fit.cs1, "low   ");
    EXPECT_EQ(fit.cs2, "high ");
    EXPECT_EQ(fit.cp1, 1);
    EXPECT_EQ(fit.cp2, 9);
}

TEST(ChiFit, AnExpectedShareOfZeroRejectsTheCandidate) {
    // Far out in the exponential tail: a class of 5 observations near 10000 with a mean of 10 has
    // an expected share that is 0 in double precision.
    std::vector<float> v(95, 0.0f);
    v.insert(v.end(), 5, 10000.0f);
    std::vector<float> w(100, 1.0f);
    const Histogram h = make_histogram(Observations{v, w}, 10);
    FitInput in{h.freq, h.samplemin, h.samplemax, h.classwidth, 0.0f, 50.0f, 100};
    FitResult fit;
    chitest(in, fit);
    EXPECT_NE(fit.cs0, "exponen.");
}

}  // namespace
}  // namespace quorla::test
