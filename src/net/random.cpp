/*
 * Seeds both generators and draws run-time integers by scaling the 32-bit state.
 */
#include "net/random.h"

namespace quorla {

namespace {

void advance(Random& rng) { rng.randseed = rng.randseed * 134775813u + 1u; }

}  // namespace

std::uint32_t random_int(Random& rng, std::uint32_t n) {
    advance(rng);
    return std::uint32_t((std::uint64_t(rng.randseed) * n) >> 32);
}

void initrnd(Random& rng) {
    rng.saat = rng.startseed;
    rng.randseed = std::uint32_t(std::uint64_t(rng.startseed));
    // Each draw advances randseed, so dropping one would shift the later run-time draws.
    rng.seed1 = random_int(rng, 32361) + 1;
    rng.seed2 = random_int(rng, 31724) + 1;
    rng.seed3 = random_int(rng, 31655) + 1;
}

}  // namespace quorla
