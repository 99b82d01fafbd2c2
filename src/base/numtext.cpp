/*
 * Turns numbers into text by printing them once to 15 significant digits and then working on the
 * characters, so later shortening cuts digits and never rounds. The fixed and the scientific form
 * are built side by side from that one print; xstr and xstr_full differ only in how they choose
 * between them. Singles first pass through single_as_decimal, and the padded forms wrap the
 * finished text.
 */
#include "base/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/realmath.h"

namespace quorla {
namespace {

/// Scientific text of |x| with 15 rounded significant digits: mantissa "d.dddddddddddddd" and exponent.
struct Scientific {
    std::string mantissa;
    int exponent = 0;
};

Scientific scientific15(double magnitude) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", magnitude);
    std::string text(buf);
    const auto e = text.find('E');
    return {text.substr(0, e), std::atoi(text.c_str() + e + 1)};
}

/// The mantissa cut to d significant digits, without trailing zeros or a trailing point.
std::string cut_mantissa(const std::string& mantissa, int d) {
    // One character more than d, for the point: 1.2345 with d = 3 keeps "1.23". With d = 0 the
    // first digit stays.
    std::string cut = mantissa.substr(0, static_cast<std::size_t>(std::max(d, 0)) + 1);
    while (cut.size() > 1 && cut.back() == '0') cut.pop_back();
    if (cut.size() > 1 && cut.back() == '.') cut.pop_back();
    return cut;
}

std::string fixed_form(const std::string& cut, const std::string& digits, int e) {
    std::string q;
    for (char c : cut)
        if (c != '.') q += c;
    // For 0.03, e is -2: three characters "0.0", then the digit 3.
    if (e < 0) return std::string("0.00000000000000000000").substr(0, static_cast<std::size_t>(1 - e)) + q;
    if (static_cast<std::size_t>(e) + 1 < q.size()) return q.substr(0, e + 1) + "." + q.substr(e + 1);
    // The integer part is taken from all 15 digits, not from the cut: 12345 with d = 2 stays
    // 12345. Zeros fill the places after the 15th digit.
    return (digits + std::string(20, '0')).substr(0, static_cast<std::size_t>(e) + 1);
}

std::string pad_left(const std::string& s, int w) {
    const int blanks = std::min(20, w - static_cast<int>(s.size()));
    return blanks > 0 ? std::string(blanks, ' ') + s : s;
}

std::string pad_right_cut(std::string s, int w) {
    const int blanks = std::min(20, w - static_cast<int>(s.size()));
    if (blanks > 0) s += std::string(blanks, ' ');
    if (w >= 0 && s.size() > static_cast<std::size_t>(w)) s.resize(w);
    return s;
}

/// The two texts of a finite number cut to d significant digits: the fixed form, and the mantissa
/// with its sign before the exponent text.
struct Forms {
    std::string fixed;
    std::string mantissa;
    std::string exponent;
};

Forms forms(double x, int d) {
    const std::string sign = x < 0 ? "-" : "";
    const Scientific sci = scientific15(std::fabs(x));
    const std::string digits = sci.mantissa.substr(0, 1) + sci.mantissa.substr(2);
    const std::string cut = cut_mantissa(sci.mantissa, d);
    Forms f{sign + fixed_form(cut, digits, sci.exponent), sign + cut, ""};
    if (sci.exponent != 0) f.exponent.append("e").append(std::to_string(sci.exponent));
    return f;
}

std::string non_finite(double x) {
    if (std::isnan(x)) return "nan";
    return x < 0 ? "-inf" : "inf";
}

}  // namespace

std::string xstr(double x, int w, int d) {
    if (!std::isfinite(x)) return non_finite(x);
    const Forms f = forms(x, d);
    if (f.fixed.size() <= static_cast<std::size_t>(std::max(w, 0))) return f.fixed;
    // The exponent is kept whole and the mantissa gives way: 123456 with w = 5 and d = 3 leaves
    // room for "1.2" before "e5".
    const int room = std::max(0, w - static_cast<int>(f.exponent.size()));
    return f.mantissa.substr(0, room) + f.exponent;
}

std::string xstr_full(double x, int w, int d) {
    if (!std::isfinite(x)) return non_finite(x);
    const Forms f = forms(x, d);
    const std::string scientific = f.mantissa + f.exponent;
    const std::size_t width = static_cast<std::size_t>(std::max(w, 0));
    // A whole number keeps all its digits; beyond the width the shorter form that keeps them.
    if (f.fixed.size() <= width || d <= 0) return f.fixed;
    // 0.00001234 with w = 5 and d = 5 needs 10 characters fixed but 8 as 1.234e-5, so the latter
    // is taken.
    return f.fixed.size() <= scientific.size() ? f.fixed : scientific;
}

double single_as_decimal(float x) {
    if (!std::isfinite(x)) return x;
    char buf[64];
    // to_chars writes no terminator, which strtod needs; 64 characters leave ample room for it.
    const auto result = std::to_chars(buf, buf + sizeof buf, x);
    *result.ptr = '\0';
    return std::strtod(buf, nullptr);
}

std::string xstr(float x, int w, int d) { return xstr(single_as_decimal(x), w, d); }
std::string xstr_full(float x, int w, int d) { return xstr_full(single_as_decimal(x), w, d); }
std::string strreal(double x, int w, int d) { return pad_left(xstr(x, w, d), w); }
std::string strreal(float x, int w, int d) { return pad_left(xstr(x, w, d), w); }
std::string lstrreal(double x, int w, int d) { return pad_right_cut(xstr(x, w, d), w); }
std::string lstrreal(float x, int w, int d) { return pad_right_cut(xstr(x, w, d), w); }

std::string intstr(std::int64_t v, int w) {
    std::string s = std::to_string(v);
    return w > static_cast<int>(s.size()) ? std::string(w - s.size(), ' ') + s : s;
}

double round_even(double x) { return std::nearbyint(x); }

std::int32_t fak(int n) {
    std::uint32_t product = 1;
    // Unsigned, because its overflow wraps by definition: 13! gives 1932053504.
    for (int i = 2; i <= n; ++i) product *= static_cast<std::uint32_t>(i);
    return static_cast<std::int32_t>(product);
}

// The test for 0 comes first because ln_real(0) is -inf; the result is then 1 for every y, even y
// = 2.
double pow_real(double x, double y) { return x == 0 ? 1.0 : exp_real(y * ln_real(x)); }

}  // namespace quorla
