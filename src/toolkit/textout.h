// Short texts and numbers drawn on the screen, the clock texts and labels with hot letters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

namespace quorla {

/// Colour value that asks for no background bar.
inline constexpr std::uint8_t no_bar = 16;

/// Draws s at (x, y) in fg; when bg < 16 first a bar of its length in bg behind it.
void outstr(Toolkit& tk, int x, int y, std::string_view s, std::uint8_t fg, std::uint8_t bg);
/// v right-aligned (outreal, outint) or left-aligned (loutreal, loutint) in w characters.
void outreal(Toolkit& tk, int x, int y, double v, int w, int d, std::uint8_t fg, std::uint8_t bg);
void loutreal(Toolkit& tk, int x, int y, double v, int w, int d, std::uint8_t fg, std::uint8_t bg);
void outint(Toolkit& tk, int x, int y, std::int64_t v, int w, std::uint8_t fg, std::uint8_t bg);
void loutint(Toolkit& tk, int x, int y, std::int64_t v, int w, std::uint8_t fg, std::uint8_t bg);

/// The time as " 9:05" and the date as "Monday,  5.3.2026    " (always 21 characters).
std::string timestr(Toolkit& tk);
std::string datestr(Toolkit& tk);
std::string datestr(const CivilTime& t);

/// Draws a button, menu or list label with its hot letters underlined; a label starting with code 196
/// is a separator line.
void hotstr(Toolkit& tk, int x, int y, std::string_view s, std::uint8_t colour);

/// True when the upper-case form of the character coded by k (its low byte) occurs in the label: the
/// label's capitals, digits, blanks and punctuation are hot, its lower-case letters are not.
bool hot_match(std::string_view label, int k);

/// Code 196 starts a separator entry of a menu or list.
inline constexpr char separator_code = static_cast<char>(196);

}  // namespace quorla
