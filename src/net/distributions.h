// The built-in distributions and the one entry that draws a sample of any of them.
#pragma once

#include <array>
#include <cstdint>

#include "net/random.h"
#include "net/records.h"

namespace quorla {

/// End of the simulated time range; samplers draw again when a sample reaches it.
inline constexpr double kMaxTime = 9.223372037e18;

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

/// Redrawing stops after this many tries; the last sample is returned then.
inline constexpr int kMaxRedraws = 1000;

}  // namespace quorla
