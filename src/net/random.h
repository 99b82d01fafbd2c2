// The two random generators of a run: the own multiplicative generator that feeds every sampler,
// and the run-time generator that makes the side decisions (conflicts, branch choices).
#pragma once

#include <cstdint>

namespace quorla {

/// The state of both generators.
struct Random {
    std::int64_t saat = 21;       // state of the own generator zufall, below 2^32
    std::uint32_t randseed = 0;   // state of the run-time generator
    std::int64_t startseed = 21;  // the seed both are set from, 1 <= seed < 2^32
    std::uint32_t seed1 = 0;      // first run-time draw after seeding; nothing reads it
    std::uint32_t seed2 = 0;      // second run-time draw after seeding; nothing reads it
    std::uint32_t seed3 = 0;      // third run-time draw after seeding; nothing reads it
};

/// The next deviate of the own generator, strictly between 0 and 1 for a seed that is not a
/// multiple of 2^32. Inline: every sampler calls it.
inline double zufall(Random& rng) {
    const std::uint64_t product = std::uint64_t(rng.saat) * 663608941ull;
    rng.saat = std::int64_t(product % 4294967296ull);
    return double(rng.saat) / 4294967296.0;
}

/// The run-time generator's real form: 0 <= R < 1. Inline: every conflict draws it.
inline double random_real(Random& rng) {
    rng.randseed = rng.randseed * 134775813u + 1u;
    const double signed_value = double(std::int32_t(rng.randseed));
    return (signed_value + 2147483648.0) / 4294967296.0;
}

/// The run-time generator's integer form: 0 <= k < n.
std::uint32_t random_int(Random& rng, std::uint32_t n);

/// Seeds both generators from startseed; a seed of 2^31 or more reaches the run-time generator as
/// its low 32 bits.
void initrnd(Random& rng);

}  // namespace quorla
