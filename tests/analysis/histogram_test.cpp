// Histograms of observations, and a measured distribution run.
#include "analysis/histogram.h"

#include <gtest/gtest.h>

#include <numeric>

#include "netfixture.h"

namespace quorla::test {
namespace {

Observations unweighted(std::vector<float> v) {
    Observations o;
    o.value = std::move(v);
    o.weight.assign(o.value.size(), 1.0f);
    return o;
}

TEST(Histogram, ClassWidthCoversTheRange) {
    struct Case {
        std::vector<float> values;
        float width;
        int maxclass;
    };
    const Case cases[] = {
        {{5, 5, 5, 5}, 1, 1},     // all equal: width 1, all in the first class
        {{0, 95.3f, 50}, 10, 1},  // Int(96.3 / 10) = 9 is too small
        {{0, 9}, 1, 1},           // ten values fit ten classes of 1
        {{3, 23, 23}, 3, 7},      // 21 values: 2 is too small
    };
    for (const Case& c : cases) {
        const Histogram h = make_histogram(unweighted(c.values), 10);
        EXPECT_EQ(h.classwidth, c.width);
        EXPECT_EQ(h.exmaxx, c.maxclass);
        EXPECT_FLOAT_EQ(std::accumulate(h.freq.begin(), h.freq.end(), 0.0f), 1.0f);
        EXPECT_GE(h.samplemin + 10 * h.classwidth, h.samplemax + 1);
    }
    const Histogram same = make_histogram(unweighted({5, 5, 5}), 10);
    EXPECT_EQ(same.freq[0], 1.0f);
    EXPECT_EQ(same.exminx, 2);
    EXPECT_EQ(same.dx, 0);
}

TEST(Histogram, TimeWeightsAndAVarianceThatIsNeverNegative) {
    Observations o;
    o.value = {2, 5};
    o.weight = {30, 10};
    const Histogram h = make_histogram(o, 10);
    EXPECT_FLOAT_EQ(h.freq[0], 0.75f);
    EXPECT_FLOAT_EQ(h.freq[3], 0.25f);
    EXPECT_FLOAT_EQ(h.ex, 2.75f);
    // Observed for one time unit in all: the divisor W - 1 is 0, and the variance stays 0.
    Observations brief;
    brief.value = {1, 7};
    brief.weight = {0.5f, 0.5f};
    EXPECT_EQ(make_histogram(brief, 10).dx, 0);
}

TEST(Distribution, ConstantServiceTimeAndQueueLengthShares) {
    Net net = load_net("p a 2 r\nm 1 1\nt serve k(5)\nv a k(1) 1\nz a k(1) 1\n");
    Engine engine(net);
    engine.watch.fxy2 = 2;  // ServiceTime
    engine.watch.messnr = 1;
    SilentControl control;
    const Histogram h = distribution(engine, net, 100, 10, control);
    ASSERT_EQ(h.outcome, RunOutcome::Done);
    EXPECT_EQ(h.samplemin, 5);
    EXPECT_EQ(h.samplemax, 5);
    EXPECT_EQ(h.freq[0], 1.0f);

    // A place of capacity 1 filled every unit and emptied every three: it holds its token two
    // units out of three.
    Net q = load_net("p a 1 r\nt gen k(1)\nz a k(1) 1\nt serve k(3)\nv a k(1) 1\n");
    Engine e2(q);
    e2.watch.fxy2 = 8;  // QueueLength
    e2.watch.messnr = 1;
    const Histogram ql = distribution(e2, q, 100, 10, control);
    ASSERT_EQ(ql.outcome, RunOutcome::Done);
    EXPECT_EQ(ql.samplemax, 1);
    EXPECT_NEAR(ql.freq[1], 2.0 / 3, 0.01);
}

TEST(Distribution, BrokenAndEndedRunsBuildNoHistogram) {
    Net net = load_net("p a 2 r\nm 1 1\nt serve k(5)\nv a k(1) 1\nz a k(1) 1\n");
    Engine engine(net);
    engine.watch.fxy2 = 2;
    engine.watch.messnr = 1;
    CountingControl stop(20);
    const Histogram h = distribution(engine, net, 100, 10, stop);
    EXPECT_EQ(h.outcome, RunOutcome::Broken);
    EXPECT_TRUE(h.freq.empty());

    Net dead = load_net("p a 1 r\nm 1 1\nt once k(1)\nv a k(1) 1\n");
    Engine e2(dead);
    e2.watch.fxy2 = 2;
    e2.watch.messnr = 1;
    CountingControl control;
    EXPECT_EQ(distribution(e2, dead, 100, 10, control).outcome, RunOutcome::Ended);
    EXPECT_EQ(control.messages, 1);
}

}  // namespace
}  // namespace quorla::test
