/*
 * Turns uniform deviates into samples of the built-in distributions and rounds them to whole
 * numbers. verteilung hands the letter to sample, which picks a sampler or, for a digit, a custom
 * table. Samplers that redraw give up after a bounded number of tries and return the last value,
 * so a result may still lie outside the time range. They all draw from the same generators, so
 * adding or dropping a draw in one sampler changes the samples that follow.
 */
#include "net/distributions.h"

#include <cmath>

#include "base/numtext.h"
#include "net/customtable.h"

namespace quorla {

namespace {

/// Products of more deviates than this are not formed: such a sum of phases is its mean.
constexpr double kMaxPhases = 1e6;

/// Redrawing also stops once the tries of one sample have taken this many deviates, so that a
/// sampler that multiplies many deviates per try still comes back at once.
constexpr double kMaxRedrawDeviates = 1e6;

/// Whether a sampler whose tries take cost deviates each may try again after tries tries.
bool may_redraw(int tries, double cost) {
    // The first try is granted at whatever finite cost, since 0 tries have used nothing. At 1e5
    // deviates a try the tenth is the last; at 1000 or fewer the limit is kMaxRedraws.
    return tries < kMaxRedraws && double(tries) * cost < kMaxRedrawDeviates;
}

/// About how many deviates one gamma sample of this shape takes.
double gamma_cost(float shape) {
    // Shape 2.5 counts as 4: one deviate to choose between 2 and 3 phases, and up to 3 for the
    // phases themselves.
    return shape >= 1 && shape <= kMaxPhases ? std::trunc(double(shape)) + 2 : 2;
}

bool outside_range(double x) { return x < 0 || x >= kMaxTime; }

/// The product of n deviates; when it would underflow it goes on as a logarithm, so the result
/// is ln of the product.
double log_product(Random& rng, double n) {
    double product = 1;
    double log_sum = 0;
    for (std::int64_t i = 0; double(i) < n; ++i) {
        product *= zufall(rng);
        if (product < 1e-280) {
            log_sum += ln_real(product);
            product = 1;
        }
    }
    return log_sum + ln_real(product);
}

// The added 1 gives the upper bound its share after truncation: 2 and 5 span 2 + 4u, which
// truncates to 2, 3, 4 or 5.
double unif1dist(Random& rng, float a, float b) {
    return std::trunc(double(a) + (double(b) - double(a) + 1) * zufall(rng));
}

double unif2dist(Random& rng, float m, float w) {
    return std::trunc(double(m) - double(w) / 2 + (double(w) + 1) * zufall(rng));
}

double expondist(Random& rng, float mean) {
    double x = 0;
    for (int i = 0; i < kMaxRedraws; ++i) {
        x = -ln_real(zufall(rng)) * double(mean);
        // Written as a negation so that a NaN leaves the loop at once instead of being redrawn.
        if (!(x >= kMaxTime)) break;
    }
    return x;
}

/// The sum of six deviates shaped toward a standard normal variate.
double standard_normal(Random& rng) {
    // Six uniform deviates less 3 have mean 0 and variance 1/2, so the factor, the root of 2,
    // brings the variance to 1. The cubic term then widens the tails, which still end near 4.77 on
    // either side.
    double s = -3.0;
    for (int i = 0; i < 6; ++i) s += zufall(rng);
    const double r = 1.414213562 * s;
    return r * (r * r / 120 + 0.975);
}

double normaldist(Random& rng, float mean, float sd) {
    double x = 0;
    for (int i = 0; i < kMaxRedraws; ++i) {
        x = double(sd) * standard_normal(rng) + double(mean);
        if (!outside_range(x)) break;
    }
    return x;
}

double erlangdist(Random& rng, float mean, float k) {
    const double n = std::trunc(double(k));
    if (n > kMaxPhases) return double(mean);
    double x = 0;
    for (int tries = 0; may_redraw(tries, n);) {
        // The logarithm of the product is the sum of the phases' logarithms: mean 12 with k = 3
        // adds three exponential phases of mean 4.
        x = -(double(mean) / double(k)) * log_product(rng, n);
        ++tries;
        if (!(x >= kMaxTime)) break;
    }
    return x;
}

double poissdist(Random& rng, float mean) {
    if (mean >= 50) return round_even(normaldist(rng, mean, float(std::sqrt(double(mean)))));
    // Counts how many factors keep the product above e^-mean. With mean 1 the limit is about
    // 0.368, and deviates 0.7, 0.6, 0.5 give products 0.7, 0.42, 0.21, hence a count of 2.
    const double g = exp_real(-double(mean));
    double count = -1;
    double product = 1;
    do {
        count += 1;
        product *= zufall(rng);
    } while (product > g && count < 10000);
    return count;
}

double triandist(Random& rng, float low, float high, float mode) {
    const double d1 = double(mode) - double(low);
    const double d2 = double(high) - double(low);
    const double r = random_real(rng);
    const double u = zufall(rng);
    // Equal bounds would divide by zero below. Both deviates are already drawn here, so this case
    // uses up as many as the others.
    if (d2 == 0) return double(low);
    if (r <= d1 / d2) return double(low) + d1 * std::sqrt(u);
    return double(low) + d2 - (d2 - d1) * std::sqrt(u);
}

double gamma_small_shape(Random& rng, double scale, double shape) {
    const double e = exp_real(1.0);
    // Rejection in two pieces that meet at x = 1: p up to 1 proposes a value of at most 1,
    // accepted with probability e^-x, and a larger p proposes one from the tail, accepted with
    // x^(shape - 1).
    const double b = (e + shape) / e;
    double x = 0;
    for (int i = 0; i < kMaxRedraws; ++i) {
        const double p = b * zufall(rng);
        if (p <= 1) {
            x = pow_real(p, 1 / shape);
            if (random_real(rng) <= exp_real(-x)) break;
        } else {
            x = -ln_real((b - p) / shape);
            if (random_real(rng) <= pow_real(x, shape - 1)) break;
        }
    }
    return x * scale;
}

double gammadist(Random& rng, float scale, float shape) {
    if (!(shape > 0)) return 0;
    if (shape < 1) return gamma_small_shape(rng, scale, shape);
    double s = double(shape);
    // A fractional shape is met on average: 2.3 takes 3 phases with probability 0.3 and otherwise
    // 2.
    if (random_real(rng) < s - std::trunc(s)) s += 1;
    const double n = std::trunc(s);
    if (n > kMaxPhases) return n * double(scale);
    double x = 0;
    for (int tries = 0; may_redraw(tries, n);) {
        x = -log_product(rng, n) * double(scale);
        ++tries;
        if (!(x >= kMaxTime)) break;
    }
    return x;
}

double lnormdist(Random& rng, float mean, float sd) {
    const double a = double(mean) * double(mean);
    const double b = double(sd) * double(sd) + a;
    // mean and sd describe the sample itself, so they are converted to those of its logarithm:
    // mean 100 with sd 0 gives mu = ln 100 and sigma = 0.
    const double mu = 0.5 * ln_real(a * a / b);
    const double sigma = std::sqrt(ln_real(b / a));
    double x = 0;
    for (int i = 0; i < kMaxRedraws; ++i) {
        x = exp_real(mu + sigma * standard_normal(rng));
        if (!outside_range(x)) break;
    }
    return x;
}

double betadist(Random& rng, float low, float high, float p, float q) {
    const double cost = gamma_cost(p) + gamma_cost(q);
    double x = 0;
    for (int tries = 0; may_redraw(tries, cost);) {
        const double g1 = gammadist(rng, 1, p);
        const double g2 = gammadist(rng, 1, q);
        // The share of the first gamma sample places x in the range: 3 and 1 give 0.75, which is
        // 17.5 between 10 and 20. Testing g1 keeps 0/0 out.
        const double ratio = g1 > 0 ? g1 / (g1 + g2) : 0;
        x = double(low) + (double(high) - double(low)) * ratio;
        ++tries;
        if (!outside_range(x)) break;
    }
    return x;
}

double weibuldist(Random& rng, float a, float b) {
    double x = 0;
    for (int i = 0; i < kMaxRedraws; ++i) {
        x = pow_real(-ln_real(zufall(rng)) / double(b), 1 / double(a));
        if (!outside_range(x)) break;
    }
    return x;
}

double sample(DrawContext& draw, char letter, float p1, float p2, float p3, float p4) {
    Random& rng = draw.rng;
    switch (letter) {
        case 'k':
            return p1;
        case 'g':
            return unif1dist(rng, p1, p2);
        case 'm':
            return unif2dist(rng, p1, p2);
        case 'n':
            return normaldist(rng, p1, p2);
        case 'e':
            return expondist(rng, p1);
        case 'r':
            return erlangdist(rng, p1, p2);
        case 'p':
            return poissdist(rng, p1);
        case 't':
            return triandist(rng, p1, p2, p3);
        case 'a':
            return gammadist(rng, p1, p2);
        case 'l':
            return lnormdist(rng, p1, p2);
        case 'b':
            return betadist(rng, p1, p2, p3, p4);
        case 'w':
            return weibuldist(rng, p1, p2);
        default:
            break;
    }
    if (letter >= '1' && letter <= '0' + kMaxTables)
        return customdist(draw.table[letter - '0'], p1, p2, p3, rng, draw.seqnr);
    return 0;
}

}  // namespace

double verteilung(DrawContext& draw, char letter, float p1, float p2, float p3, float p4) {
    const double x = round_even(sample(draw, letter, p1, p2, p3, p4));
    // An Erlang draw with k = 0, for one, multiplies an infinite phase mean by ln 1 = 0. A NaN
    // would pass the comparisons in Engine::putcalentry and reach its conversion to an integer.
    return std::isnan(x) ? 0 : x;
}

}  // namespace quorla
