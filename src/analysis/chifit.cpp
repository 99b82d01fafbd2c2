#include "analysis/chifit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "base/numtext.h"

namespace quorla {

namespace {

/// 99.9 % points of the chi-square distribution with 1 to 30 degrees of freedom.
constexpr double kChiPoint[31] = {0,       10.8276, 13.8155, 16.2662, 18.4668, 20.5150, 22.4577, 24.3219,
                                  26.1245, 27.8772, 29.5883, 31.2641, 32.9095, 34.5282, 36.1233, 37.6973,
                                  39.2524, 40.7902, 42.3124, 43.8202, 45.3147, 46.7970, 48.2679, 49.7282,
                                  51.1786, 52.6197, 54.0520, 55.4760, 56.8923, 58.3012, 59.7031};
/// The 99.9 % point of the standard normal distribution.
constexpr double kNormalPoint = 3.090232306;
/// Gathered classes enter the sum once they hold this many observations.
constexpr double kMergeLimit = 5;
/// Observed values are whole numbers standing for the unit interval above them.
constexpr double kMeanShift = 0.5;
constexpr double kRangeShift = 1.0;
constexpr double kErlangLimit = 10.0;

const char* const kFitname[7] = {"unknown", "constant", "uniform1", "", "normal", "exponen.", "erlang-k"};

/// The expected share of the interval [a, b) under a candidate.
using Share = std::function<double(double a, double b)>;

/// The chi-square sum of the histogram against a candidate with this many estimated parameters,
/// classes gathered until they hold enough observations, held against the 99.9 % point for the
/// classes that entered the sum less one and less the parameters. A gathered interval that the
/// candidate gives no share rejects it.
bool passes(const FitInput& in, const Share& share, int parameters) {
    const int m = int(in.freq.size());
    int classes = 0;
    double chi = 0;
    double a = in.v;
    double o = 0;
    for (int i = 1; i <= m; ++i) {
        // No class reaches past the range: the one holding the maximum may be wider than what is left.
        const double end = double(in.u) + kRangeShift;
        const double b = i == m ? end : std::min(end, double(in.v) + double(i) * in.t);
        o += in.freq[std::size_t(i - 1)];
        // A little tolerance: the shares are sums of rounded frequencies.
        if (o * in.n < kMergeLimit - 1e-4) continue;
        const double e = share(a, b);
        if (!(e > 0) || !std::isfinite(e)) return false;
        chi += in.n * (o - e) * (o - e) / e;
        ++classes;
        a = b;
        o = 0;
    }
    // Too few classes for a test of its own: held against the point of one degree of freedom.
    return chi < chi_square_point(std::max(1, classes - 1 - parameters));
}

/// y^j e^-y / j!, the Poisson term.
double poisson_term(double y, int j) {
    if (j == 0) return std::exp(-y);
    if (y <= 0) return 0;
    return pow_real(y, j) * std::exp(-y) / fak(j);
}

bool uniform(const FitInput& in, FitResult& fit) {
    const double range = double(in.u) - in.v + kRangeShift;
    if (!passes(
            in, [&](double a, double b) { return (b - a) / range; }, 2))
        return false;
    fit.cs1 = "low   ";
    fit.cs2 = "high ";
    fit.cp1 = in.v;
    fit.cp2 = in.u;
    return true;
}

bool exponential(const FitInput& in, double m, FitResult& fit) {
    const Share share = [&](double a, double b) { return std::exp(-a / m) - std::exp(-b / m); };
    if (!passes(in, share, 1)) return false;
    fit.cs1 = "lambda";
    fit.cp1 = 1 / m;
    return true;
}

bool erlang(const FitInput& in, double m, FitResult& fit) {
    const double var = in.var;
    if (!(m * m / var < kErlangLimit)) return false;
    const double lambda = m / var;
    const int k = int(std::trunc(m * m / var - 0.5));
    const Share share = [&](double a, double b) {
        double e = 0;
        for (int j = 0; j <= k; ++j) e += poisson_term(lambda * a, j) - poisson_term(lambda * b, j);
        return e;
    };
    if (!passes(in, share, 2)) return false;
    fit.cs1 = "\xe6     ";
    fit.cs2 = "k    ";
    fit.cp1 = m;
    fit.cp2 = k + 1;
    return true;
}

bool normal(const FitInput& in, double m, FitResult& fit) {
    const double var = in.var;
    const double norm = std::sqrt(2 * M_PI * var);
    const Share share = [&](double a, double b) {
        const double h = (b - a) / 10;
        double e = 0;
        for (int j = 1; j <= 10; ++j) {
            const double x = a + h * (j - 0.5);
            e += h * std::exp(-(x - m) * (x - m) / 2 / var) / norm;
        }
        return e;
    };
    if (!passes(in, share, 2)) return false;
    fit.cs1 = "\xe6     ";
    fit.cs2 = "sigma";
    fit.cp1 = m;
    fit.cp2 = std::sqrt(var);
    return true;
}

/// The index of the first candidate that passes, 0 when none does.
int first_fit(const FitInput& in, FitResult& fit) {
    if (in.var == 0) {
        // Every observation is the same value, which is the fit's parameter as it is.
        fit.cs1 = "k     ";
        fit.cp1 = in.mean;
        return 1;
    }
    const double m = double(in.mean) + kMeanShift;
    if (uniform(in, fit)) return 2;
    if (exponential(in, m, fit)) return 5;
    if (erlang(in, m, fit)) return 6;
    if (normal(in, m, fit)) return 4;
    return 0;
}

}  // namespace

double chi_square_point(int dof) {
    if (dof < 1) return 0;
    if (dof < int(std::size(kChiPoint))) return kChiPoint[dof];
    // Beyond the table, the cube-root approximation of Wilson and Hilferty (within 0.2 %).
    const double k = dof;
    const double c = 1 - 2 / (9 * k) + kNormalPoint * std::sqrt(2 / (9 * k));
    return k * c * c * c;
}

void chitest(const FitInput& in, FitResult& fit) {
    fit.cs1.clear();
    fit.cs2.clear();
    fit.cs0 = kFitname[first_fit(in, fit)];
}

}  // namespace quorla
