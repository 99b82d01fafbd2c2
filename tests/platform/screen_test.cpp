// The frame as the display shows it: each pixel through the palette and the colour registers, and a
// register that takes other values on the raster's lines.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/screen.h"

namespace quorla {
namespace {

using Bytes = std::array<std::uint8_t, 3>;

/// A register's 6-bit levels 0, 21, 42 and 63 show as 0, 85, 170 and 255.
Rgb levels(int r, int g, int b) {
    return Rgb{std::uint8_t(21 * r), std::uint8_t(21 * g), std::uint8_t(21 * b)};
}
Bytes shown(int r, int g, int b) {
    return {std::uint8_t(85 * r), std::uint8_t(85 * g), std::uint8_t(85 * b)};
}

TEST(ScreenColours, EachPixelShowsItsRegisterAndTheRasterItsLines) {
    Screen screen;
    // Colour i of the palette is register 40 + i, whose levels count i in base 4 (red, green, blue).
    for (int i = 0; i < 16; ++i) {
        screen.set_palette(i, std::uint8_t(40 + i));
        screen.set_rgb(40 + i, levels(i / 4 % 4, i % 4, (i + 1) % 4));
    }
    // Colour 5 again through register 45, which the raster changes on lines 200 to 202.
    screen.set_raster(45, 200, {levels(3, 0, 0), levels(0, 3, 0), levels(0, 0, 3)});
    for (int y = 0; y < Screen::height; ++y)
        for (int x = 0; x < Screen::width; ++x) screen.put_pixel(x, y, std::uint8_t((x + y) % 16));
    std::vector<std::uint8_t> rgb;
    screen.to_rgb(rgb);
    ASSERT_EQ(rgb.size(), std::size_t(Screen::width) * Screen::height * 3);
    const std::array<Bytes, 3> raster = {shown(3, 0, 0), shown(0, 3, 0), shown(0, 0, 3)};
    for (int y = 0; y < Screen::height; ++y) {
        for (int x = 0; x < Screen::width; ++x) {
            const int i = (x + y) % 16;
            Bytes want = shown(i / 4 % 4, i % 4, (i + 1) % 4);
            if (i == 5 && y >= 200 && y <= 202) want = raster[std::size_t(y - 200)];
            const std::size_t at = (std::size_t(y) * Screen::width + x) * 3;
            const Bytes got = {rgb[at], rgb[at + 1], rgb[at + 2]};
            ASSERT_EQ(got, want) << "pixel " << x << ", " << y;
        }
    }
    // Without the raster every line shows the register itself.
    screen.clear_raster();
    screen.to_rgb(rgb);
    const std::size_t at = (std::size_t(201) * Screen::width + 4) * 3;  // (4 + 201) % 16 = 13
    EXPECT_EQ((Bytes{rgb[at], rgb[at + 1], rgb[at + 2]}), shown(3, 1, 2));
    const std::size_t five = (std::size_t(201) * Screen::width + 12) * 3;  // (12 + 201) % 16 = 5
    EXPECT_EQ((Bytes{rgb[five], rgb[five + 1], rgb[five + 2]}), shown(1, 1, 2));
}

}  // namespace
}  // namespace quorla
