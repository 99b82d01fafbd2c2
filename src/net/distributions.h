// The built-in distributions and the one entry that draws a sample of any of them.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "base/realmath.h"
#include "net/random.h"
#include "net/records.h"

namespace quorla {

/// End of the simulated time range; samplers draw again when a sample reaches it.
inline constexpr double kMaxTime = 9.223372037e18;
/// The first settling time refused: the model file keeps settling times below it, and they stay
/// within the range of the time counter.
inline constexpr double kSettleEnd = 9.2e18;

/// What a draw needs besides its parameters: the generators, the custom tables and the counter
/// of their sequential mode.
struct DrawContext {
    Random& rng;                                           // both generators
    const std::array<CustomTable, kMaxTables + 1>& table;  // custom tables by slot digit
    std::uint32_t& seqnr;                                  // position of the sequential table mode
};

/// One sample of the distribution named by letter, rounded to a whole number (halves to even).
/// The result is a whole number; it may be negative or beyond the time range for parameters
/// outside a distribution's range, and callers clamp it. A letter without a sampler gives 0.
double verteilung(DrawContext& draw, char letter, float p1, float p2, float p3, float p4);

/// The nearest whole number, exact halves to the even neighbour, without a library call: adding
/// and taking away 2^52 rounds in the default rounding mode, and larger values are whole already.
inline double round_half_even(double x) {
    constexpr double kTwo52 = 4503599627370496.0;
    if (!(std::fabs(x) < kTwo52)) return x == x ? x : 0;
    return x >= 0 ? (x + kTwo52) - kTwo52 : -((-x + kTwo52) - kTwo52);
}

/// verteilung of the distribution that a record (a transition's delay, an arc's weight) names, with
/// the constant and the exponential handled inline: they are the most common. The record's fields
/// are read where they are needed, and the context is made only for the other distributions.
template <class Record>
inline double draw_sample(DrawContext draw, const Record& rec) {
    const char letter = rec.verteilung;
    if (letter == 'k') return round_half_even(double(rec.parameter1));
    if (letter == 'e') {
        const double x = -ln_real(zufall(draw.rng)) * double(rec.parameter1);
        if (!(x >= kMaxTime)) return round_half_even(x);
    }
    return verteilung(draw, rec.verteilung, rec.parameter1, rec.parameter2, rec.parameter3, rec.parameter4);
}

/// Redrawing stops after this many tries (sooner for samplers that take many deviates a try); the
/// last sample is returned then.
inline constexpr int kMaxRedraws = 1000;

}  // namespace quorla
