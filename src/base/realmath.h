// The natural logarithm and the exponential from additions, multiplications and divisions alone.
// The C library's versions differ between machines (a library may pick another code path for the
// processor it runs on), and every sample of a run passes through them: these give the same bits
// on every machine, so a run from a seed is the same everywhere. Both are within one unit in the
// last place of the exact value.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

namespace quorla {

namespace realmath {

inline constexpr double kLn2Hi = 6.93147180369123816490e-01;  // ln 2 to 32 bits, so k * kLn2Hi is exact
inline constexpr double kLn2Lo = 1.90821492927058770002e-10;  // the rest of ln 2
inline constexpr double kTwo54 = 18014398509481984.0;

}  // namespace realmath

/// ln x for a normal, finite x > 0, where every deviate lies.
inline double ln_normal(double x) {
    using namespace realmath;
    std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    int k = int(bits >> 52) - 1023;
    bits &= 0x000fffffffffffffull;
    // m = x / 2^k within [sqrt(1/2), sqrt(2)), so that f = m - 1 is small and exact.
    const bool above = bits > 0x6a09e667f3bcdull;
    bits |= above ? 0x3fe0000000000000ull : 0x3ff0000000000000ull;
    k += int(above);
    const double f = std::bit_cast<double>(bits) - 1.0;
    // ln(1 + f) = 2 atanh(s) with s = f / (2 + f), the series in s^2 as a minimax polynomial,
    // evaluated in two halves of short chains.
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double w2 = w * w;
    const double t1 =
        w * ((3.999999999940941908e-01 + w * 2.222219843214978396e-01) + w2 * 1.531383769920937332e-01);
    const double t2 = z * ((6.666666666666735130e-01 + w * 2.857142874366239149e-01) +
                           w2 * (1.818357216161805012e-01 + w * 1.479819860511658591e-01));
    const double r = t2 + t1;
    const double hfsq = 0.5 * f * f;
    const double dk = double(k);
    return dk * kLn2Hi - ((hfsq - (s * (hfsq + r) + dk * kLn2Lo)) - f);
}

/// ln x for the rare rest: 0, below 0, subnormal, infinite, NaN.
[[gnu::noinline]] inline double ln_rare(double x) {
    if (!(x > 0))
        return x == 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    if (x == std::numeric_limits<double>::infinity()) return x;
    return ln_normal(x * realmath::kTwo54) - 54 * realmath::kLn2Hi - 54 * realmath::kLn2Lo;
}

/// ln x: -inf for 0, NaN below 0 and for NaN, +inf for +inf.
inline double ln_real(double x) {
    if (x >= std::numeric_limits<double>::min() && x <= std::numeric_limits<double>::max()) [[likely]]
        return ln_normal(x);
    return ln_rare(x);
}

/// e^x: +inf above about 709.78, 0 below about -745.13, NaN for NaN.
inline double exp_real(double x) {
    using namespace realmath;
    if (x != x) return x;
    if (x > 709.782712893383973096) return std::numeric_limits<double>::infinity();
    if (x < -745.13321910194110842) return 0;
    // x = k ln 2 + r with |r| <= ln 2 / 2.
    const int k = int(x * 1.44269504088896338700 + (x < 0 ? -0.5 : 0.5));
    const double hi = x - double(k) * kLn2Hi;
    const double lo = double(k) * kLn2Lo;
    const double r = hi - lo;
    const double t = r * r;
    const double c = r - t * (1.66666666666666019037e-01 +
                              t * (-2.77777777770155933842e-03 +
                                   t * (6.61375632143793436117e-05 +
                                        t * (-1.65339022054652515390e-06 + t * 4.13813679705723846039e-08))));
    const double y = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
    // y * 2^k in two steps, so that neither power of two leaves the range of normal numbers.
    const int k1 = k / 2;
    const int k2 = k - k1;
    const double p1 = std::bit_cast<double>(std::uint64_t(k1 + 1023) << 52);
    const double p2 = std::bit_cast<double>(std::uint64_t(k2 + 1023) << 52);
    return y * p1 * p2;
}

}  // namespace quorla
