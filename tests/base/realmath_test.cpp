// The logarithm and exponential that every sample passes through: close to exact, and the same
// bits whatever the C library and processor.
#include "base/realmath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/numtext.h"

namespace quorla {
namespace {

/// How many representable doubles lie between a and b.
std::int64_t ulps(double a, double b) {
    if (a == b || (std::isnan(a) && std::isnan(b))) return 0;
    return std::abs(std::bit_cast<std::int64_t>(a) - std::bit_cast<std::int64_t>(b));
}

TEST(RealMath, WithinOneUnitOfTheLastPlace) {
    struct Range {
        double low, high;
    };
    // Deviates, the reduction's intervals and those that meet at 1, huge and subnormal values; for the
    // exponential the whole range up to overflow and underflow.
    for (const Range r :
         {Range{1e-10, 1}, Range{0.7, 1.5}, Range{0.99, 1.01}, Range{1, 1e300}, Range{4.9e-324, 1e-300}}) {
        for (int i = 0; i <= 100000; ++i) {
            const double x = r.low * std::pow(r.high / r.low, i / 100000.0);
            ASSERT_LE(ulps(ln_real(x), std::log(x)), 1) << x;
        }
    }
    for (int i = 0; i <= 200000; ++i) {
        const double x = -745 + 1454.7 * i / 200000.0;
        ASSERT_LE(ulps(exp_real(x), std::exp(x)), 1) << x;
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ln_real(1), 0);
    EXPECT_EQ(ln_real(0), -inf);
    EXPECT_EQ(ln_real(inf), inf);
    EXPECT_TRUE(std::isnan(ln_real(-1)));
    EXPECT_EQ(exp_real(0), 1);
    EXPECT_EQ(exp_real(710), inf);
    EXPECT_EQ(exp_real(-inf), 0);
    EXPECT_TRUE(std::isnan(exp_real(std::nan(""))));
    EXPECT_EQ(pow_real(0, 2), 1);
    EXPECT_EQ(pow_real(4, 0.5), 2);
}

TEST(RealMath, SameBitsOnEveryMachine) {
    // Logarithms, exponentials and powers of the first deviates from seed 21, folded into one
    // number. The C library's own functions give other bits for some of them, and on some
    // processors others again (ctest runs this test once more with the library's fused
    // multiply-add code path switched off).
    std::uint64_t saat = 21;
    std::uint64_t hash = 14695981039346656037ull;
    auto fold = [&hash](double x) { hash = (hash ^ std::bit_cast<std::uint64_t>(x)) * 1099511628211ull; };
    for (int i = 0; i < 100000; ++i) {
        saat = saat * 663608941ull % 4294967296ull;
        const double u = double(saat) / 4294967296.0;
        fold(ln_real(u));
        fold(exp_real(-7.3 * u));
        fold(pow_real(u, 1 / 0.7));
    }
    EXPECT_EQ(hash, 5605398440703769233ull);
}

}  // namespace
}  // namespace quorla
