// The screen as dots, for the black-and-white photo and the hardcopies: which colours count as light,
// and eight pixels packed into the bits of one byte, the first pixel in the most significant bit.
#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace quorla {

/// Green, light grey and white: a black-and-white picture shows them white.
constexpr bool light_colour(std::uint8_t c) { return c == 2 || c == 7 || c == 15; }

/// The eight pixels from (x, y) on, each (dx, dy) after the one before, as one byte: bit 7 for the
/// first, each bit set where dot(colour) holds.
template <typename Dot>
std::uint8_t eight_dots(const Screen& s, int x, int y, int dx, int dy, Dot dot) {
    std::uint8_t b = 0;
    for (int m = 0; m < 8; ++m)
        if (dot(s.pixels()[static_cast<std::size_t>(y + m * dy) * Screen::width + x + m * dx]))
            b |= static_cast<std::uint8_t>(0x80 >> m);
    return b;
}

}  // namespace quorla
