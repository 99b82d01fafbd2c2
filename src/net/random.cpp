#include "net/random.h"

namespace quorla {

namespace {

void advance(Random& rng) { rng.randseed = rng.randseed * 134775813u + 1u; }

}  // namespace

double random_real(Random& rng) {
    advance(rng);
    const double signed_value = double(std::int32_t(rng.randseed));
    return (signed_value + 2147483648.0) / 4294967296.0;
}

std::uint32_t random_int(Random& rng, std::uint32_t n) {
    advance(rng);
    return std::uint32_t((std::uint64_t(rng.randseed) * n) >> 32);
}

void initrnd(Random& rng) {
    rng.saat = rng.startseed;
    rng.randseed = std::uint32_t(std::uint64_t(rng.startseed));
    rng.seed1 = random_int(rng, 32361) + 1;
    rng.seed2 = random_int(rng, 31724) + 1;
    rng.seed3 = random_int(rng, 31655) + 1;
}

}  // namespace quorla
