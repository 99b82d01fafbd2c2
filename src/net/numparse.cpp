/*
 * Converts text to numbers with std::from_chars, which stops at the first character it cannot use
 * and rejects a leading plus. Both parsers therefore strip the plus first and accept a result only
 * when the conversion reached the end of the text.
 */
#include "net/numparse.h"

#include <charconv>
#include <cmath>

namespace quorla {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// Skips digits from position i; returns how many there were.
std::size_t skip_digits(std::string_view s, std::size_t& i) {
    const std::size_t start = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    return i - start;
}

/// True when s is sign, digits, optional point and digits, optional exponent.
bool is_decimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = skip_digits(s, i);
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += skip_digits(s, i);
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-"
    // fail.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (skip_digits(s, i) == 0) return false;
    }
    return i == s.size();
}

}  // namespace

std::optional<std::int64_t> parse_int(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty() || (s[0] == '-' && (s.size() == 1 || !is_digit(s[1])))) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<double> parse_real(std::string_view s) {
    // from_chars alone would take "inf" and "nan"; this check rejects them and ensures that s[0]
    // exists below.
    if (!is_decimal(s)) return std::nullopt;
    if (s[0] == '+') s.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // An overflow such as "1e999" sets ec.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace quorla
