// The two generators and the distributions: known values, edge parameters and the moments.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "net/distributions.h"
#include "net/random.h"

namespace quorla {
namespace {

TEST(Random, OwnGeneratorFromSeed21) {
    Random rng;
    rng.saat = 21;
    EXPECT_EQ(zufall(rng), 1050885873.0 / 4294967296.0);
    EXPECT_EQ(rng.saat, 1050885873);
    // The next value follows the same rule from the new state.
    EXPECT_EQ(zufall(rng), double((1050885873ull * 663608941ull) % 4294967296ull) / 4294967296.0);
}

TEST(Random, SeedOfTwoToThe31StaysAtOneHalf) {
    Random rng;
    rng.saat = 2147483648;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(zufall(rng), 0.5);
}

TEST(Random, RunTimeGeneratorForms) {
    Random rng;
    rng.randseed = 0;
    EXPECT_EQ(random_real(rng), (1.0 + 2147483648.0) / 4294967296.0);  // state 1
    EXPECT_EQ(rng.randseed, 1u);
    rng.randseed = 0xffffffffu;  // next state 0xffffffff * 134775813 + 1 mod 2^32
    const std::uint32_t next = 0xffffffffu * 134775813u + 1u;
    EXPECT_EQ(random_int(rng, 1000), std::uint32_t((std::uint64_t(next) * 1000) >> 32));
}

TEST(Random, SeedingRepeatsAndLargeSeedsDiffer) {
    auto sequence = [](std::int64_t seed) {
        Random rng;
        rng.startseed = seed;
        initrnd(rng);
        std::vector<double> out;
        for (int i = 0; i < 4; ++i) out.push_back(zufall(rng) + random_real(rng));
        return out;
    };
    EXPECT_EQ(sequence(77), sequence(77));
    Random a;
    a.startseed = 3000000000;
    initrnd(a);
    Random b;
    b.startseed = 3000000001;
    initrnd(b);
    EXPECT_NE(a.randseed, b.randseed);  // large seeds keep their 32 bits for the run-time generator
}

struct Fixture {
    Random rng;
    std::array<CustomTable, kMaxTables + 1> tables;
    std::uint32_t seqnr = 0;
    DrawContext context{rng, tables, seqnr};
    double draw(char letter, float p1, float p2 = 0, float p3 = 0, float p4 = 0) {
        return verteilung(context, letter, p1, p2, p3, p4);
    }
};

TEST(Distributions, EdgeValues) {
    Fixture f;
    EXPECT_EQ(f.draw('k', 2.5f), 2);
    EXPECT_EQ(f.draw('k', 3.5f), 4);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(f.draw('g', 3, 3), 3);
        EXPECT_EQ(f.draw('m', 10, 0), 10);
        EXPECT_EQ(f.draw('r', 7, 0.5f), 0);
        EXPECT_EQ(f.draw('p', 0), 0);
        EXPECT_EQ(f.draw('t', 5, 5, 5), 5);  // equal bounds give that bound
        const double beta = f.draw('b', 0, 1, 2, 3);
        EXPECT_TRUE(beta == 0 || beta == 1);
        EXPECT_GE(f.draw('e', 100), 0);
    }
    EXPECT_EQ(f.draw('X', 5), 0);
}

TEST(Distributions, DegenerateParametersEnd) {
    Fixture f;
    // Each of these would redraw or multiply for ever; all must come back.
    EXPECT_LT(f.draw('n', -1000, 1), 0);
    EXPECT_EQ(f.draw('r', 600, 3e30f), 600);
    EXPECT_EQ(f.draw('a', 2, 3e30f), std::trunc(3e30f) * 2);
    EXPECT_EQ(f.draw('a', 2, 0), 0);
    EXPECT_EQ(f.draw('a', 2, -1), 0);
    EXPECT_EQ(f.draw('l', 0, 1), 0);
    EXPECT_EQ(f.draw('w', 0, 1), 0);
    EXPECT_GE(f.draw('e', 3e38f), kMaxTime);
    EXPECT_GE(f.draw('p', 40), 0);
    EXPECT_EQ(f.draw('b', 0, 1, 0, 0), 0);
}

/// How many deviates of the own generator lead from state before to state after, or -1 when it
/// takes more than limit.
std::int64_t deviates_between(std::int64_t before, std::int64_t after, std::int64_t limit) {
    Random rng;
    rng.saat = before;
    for (std::int64_t n = 0; n <= limit; ++n) {
        if (rng.saat == after) return n;
        zufall(rng);
    }
    return -1;
}

TEST(Distributions, SamplesOfManyPhasesThatKeepMissingTheRangeComeBackAtOnce) {
    // Every try of these lands outside the range and multiplies a million deviates or more; as a
    // weight such a draw is made at every enabling test.
    struct Case {
        char letter;
        float p1, p2, p3, p4;
    };
    for (const Case& c : {Case{'r', 3e38f, 1e6f, 0, 0}, Case{'a', 1e33f, 1e6f, 0, 0},
                          Case{'b', -10, -5, 1e6f, 1e6f}, Case{'b', -10, -5, 5e5f, 5e5f}}) {
        Fixture f;
        const std::int64_t before = f.rng.saat;
        f.draw(c.letter, c.p1, c.p2, c.p3, c.p4);
        const std::int64_t used = deviates_between(before, f.rng.saat, 3000000);
        EXPECT_GT(used, 0) << c.letter << "(" << c.p1 << ", " << c.p2 << ", " << c.p3
                           << ") took too many deviates";
    }
}

struct Moments {
    char letter;
    float p1, p2, p3, p4;
    double mean, variance;
};

class DistributionMoments : public ::testing::TestWithParam<Moments> {};

TEST_P(DistributionMoments, MeanAndVariance) {
    const Moments m = GetParam();
    Fixture f;
    f.rng.saat = 12345;
    f.rng.randseed = 999;
    constexpr int n = 200000;
    double sum = 0;
    double squares = 0;
    for (int i = 0; i < n; ++i) {
        const double x = f.draw(m.letter, m.p1, m.p2, m.p3, m.p4);
        sum += x;
        squares += x * x;
    }
    const double mean = sum / n;
    const double variance = squares / n - mean * mean;
    // Samples are rounded to whole numbers, which adds about 1/12 to the variance.
    EXPECT_NEAR(mean, m.mean, 0.01 * std::max(1.0, std::abs(m.mean)) + 3 * std::sqrt(m.variance / n));
    EXPECT_NEAR(variance, m.variance + 1.0 / 12, 0.03 * m.variance + 0.1);
}

// Means and variances from the distributions' formulas. Normal and lognormal are drawn from a sum
// of six deviates shaped to a normal one, so their variances hold within the tolerance only.
INSTANTIATE_TEST_SUITE_P(
    Theory, DistributionMoments,
    ::testing::Values(Moments{'g', 100, 900, 0, 0, 500, (801.0 * 801 - 1) / 12 - 1.0 / 12},
                      Moments{'m', 500, 300, 0, 0, 500, (301.0 * 301 - 1) / 12 - 1.0 / 12},
                      Moments{'e', 1000, 0, 0, 0, 1000, 1e6}, Moments{'n', 1000, 100, 0, 0, 1000, 1e4},
                      Moments{'r', 1000, 4, 0, 0, 1000, 1e6 / 4}, Moments{'p', 7, 0, 0, 0, 7, 7 - 1.0 / 12},
                      Moments{'p', 300, 0, 0, 0, 300, 300},
                      Moments{'t', 100, 900, 250, 0, 1250.0 / 3,
                              (100.0 * 100 + 900 * 900 + 250 * 250 - 100 * 900 - 100 * 250 - 900 * 250) / 18},
                      Moments{'a', 400, 0.5f, 0, 0, 200, 400 * 400 * 0.5},
                      Moments{'a', 100, 2.5f, 0, 0, 250, 100 * 100 * 2.5 + 100 * 100 * 0.25},
                      Moments{'l', 1000, 300, 0, 0, 1000, 9e4},
                      Moments{'b', 0, 1000, 2, 3, 400, 1e6 * 6.0 / (25 * 6)},
                      Moments{'w', 2, 1e-6f, 0, 0, 886.2269, 1e6 * (1 - 0.7853982)}));

}  // namespace
}  // namespace quorla
