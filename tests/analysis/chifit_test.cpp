// The chi-square fit: its candidates on measured delays, and its rules for gathering classes.
#include "analysis/chifit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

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

/// The fit of n measured service times of a transition with this delay, from this seed.
FitResult fit_of_delay(const std::string& delay, int n = 1000, std::uint32_t seed = 0) {
    Net net = load_net("p a 2 r\nm 1 1\nt serve " + delay + "\nv a k(1) 1\nz a k(1) 1\n");
    Engine engine(net);
    if (seed != 0) engine.rng.startseed = seed;
    engine.watch.fxy2 = 2;
    engine.watch.messnr = 1;
    SilentControl control;
    const Histogram h = distribution(engine, net, n, 10, control);
    EXPECT_EQ(h.outcome, RunOutcome::Done);
    return fit_of(h, n);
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

/// A sample of 100 observations that follows a law exactly: its quantiles at (i - 0.5) / 100, each
/// rounded to a whole number as every delay drawn is.
Histogram quantile_sample(const std::function<double(double)>& cdf) {
    Observations obs;
    for (int i = 1; i <= 100; ++i) {
        double lo = -1e4, hi = 1e4;
        for (int k = 0; k < 100; ++k) (cdf((lo + hi) / 2) < (i - 0.5) / 100 ? lo : hi) = (lo + hi) / 2;
        obs.value.push_back(float(std::nearbyint(lo)));
        obs.weight.push_back(1);
    }
    return make_histogram(obs, 10);
}

TEST(ChiFit, CriticalPointsAreThoseOfTheDegreesOfFreedom) {
    // The chance of a chi-square value beyond x with k degrees of freedom, in closed form: a sum of
    // Poisson-like terms, and for odd k the normal tail of its first half degree.
    const auto beyond = [](double x, int k) {
        const double h = x / 2;
        double sum = k % 2 ? std::erfc(std::sqrt(h)) : 0;
        for (double a = k % 2 ? 0.5 : 0; a < k / 2.0; ++a)
            sum += std::exp(a * std::log(h) - h - std::lgamma(a + 1));
        return sum;
    };
    for (int k = 1; k <= 40; ++k)
        EXPECT_NEAR(beyond(chi_square_point(k), k), 0.001, k <= 30 ? 2e-6 : 3e-5) << k;
    EXPECT_EQ(chi_square_point(0), 0);
}

TEST(ChiFit, SamplesOfAHundredObservations) {
    const auto positive = [](double x, double f) { return x <= 0 ? 0.0 : f; };
    const struct {
        const char* law;
        std::function<double(double)> cdf;
        const char* fit;
    } cases[] = {
        {"g(10,29)", [](double x) { return std::clamp((x - 10) / 19, 0.0, 1.0); }, "uniform1"},
        {"e(20)", [&](double x) { return positive(x, 1 - std::exp(-x / 20)); }, "exponen."},
        {"r(20,3)",
         [&](double x) {
             const double y = 3 * x / 20;
             return positive(x, 1 - std::exp(-y) * (1 + y + y * y / 2));
         },
         "erlang-k"},
        {"n(100,10)", [](double x) { return 0.5 * std::erfc((100 - x) / 10 / std::sqrt(2.0)); }, "normal"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fit_of(quantile_sample(c.cdf), 100).cs0, c.fit) << c.law;  // the law's own shape
        EXPECT_EQ(fit_of_delay(c.law, 100, 1).cs0, c.fit) << c.law;          // and a sample drawn
    }
    // Gamma of scale 10 and shape 2, drawn: its sum against the exponential of the same mean, over
    // the 6 classes that enter it, exceeds the point of its 4 degrees of freedom.
    EXPECT_EQ(fit_of_delay("a(10,2)", 100, 1).cs0, "erlang-k");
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
