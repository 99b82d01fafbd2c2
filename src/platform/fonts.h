// The program's two fonts, drawn for it: an 8 x 8 bitmap font in code page 437 and a small stroked font.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quorla {

/// Eight rows of one character of the 8 x 8 font; bit 7 of a row is its leftmost pixel.
const std::array<std::uint8_t, 8>& glyph8x8(std::uint8_t code);

/// One point of a stroked glyph in font units (a quarter pixel at scale 1); x from the left of the
/// character cell, y down from its top. A stroke starts at a point whose pen_down is false.
struct StrokePoint {
    std::int8_t x = 0;
    std::int8_t y = 0;
    bool pen_down = false;
};

/// A character of the small stroked font: its path and its advance in font units.
struct StrokeGlyph {
    std::span<const StrokePoint> path;
    int advance = 24;
};

/// The small font at scale 1 has a pitch of 6 pixels (24 units) and capitals from row y+3 to y+9
/// (units 12 to 36); its cell is 12 pixels (48 units) high.
inline constexpr int stroke_units_per_pixel = 4;
inline constexpr int stroke_cell_height = 48;
const StrokeGlyph& stroke_glyph(std::uint8_t code);

}  // namespace quorla
