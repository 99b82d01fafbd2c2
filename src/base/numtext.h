// Number text: the one formatter of the system and its padded forms.
#pragma once

#include <cstdint>
#include <string>

namespace quorla {

/// Number text of at most w characters with at most d significant digits. The value is cut, not
/// rounded; fixed notation when it fits in w, otherwise a mantissa cut to fit and an exponent (1.2e5).
std::string xstr(double x, int w, int d);

/// A Single reaches the formatter as the shortest decimal that reads back as that Single,
/// so 0.7f is written 0.7 and not 0.699.
std::string xstr(float x, int w, int d);

/// `xstr` (x, w, d) when it keeps the d significant digits (a whole number, d = 0: all its digits);
/// otherwise, wider than w, the shorter of the fixed and the scientific form that keep them. For
/// files, whose numbers must read back as they were: 1234.56 in 6 characters is 1234.56, not 1.23e3.
std::string xstr_full(double x, int w, int d);
std::string xstr_full(float x, int w, int d);

/// The shortest decimal of a Single, read as a Double.
double single_as_decimal(float x);

/// `xstr` right-aligned in w characters (at most 20 blanks in front).
std::string strreal(double x, int w, int d);
std::string strreal(float x, int w, int d);

/// `xstr` left-aligned, padded with blanks to exactly w characters (at most 20 blanks of padding).
std::string lstrreal(double x, int w, int d);
std::string lstrreal(float x, int w, int d);

/// Integer right-aligned in w characters.
std::string intstr(std::int64_t v, int w);

/// Round: the nearest whole number, exact halves to the even neighbour.
double round_even(double x);

/// n! as a 32-bit product (exact up to 12!, wraps beyond).
std::int32_t fak(int n);

/// 1 when x is 0, otherwise exp(y ln x); x must not be negative.
double pow_real(double x, double y);

}  // namespace quorla
