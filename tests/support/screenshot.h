// Pictures of the screen for a person looking at a test's result.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace quorla::test {

/// Writes the screen as a PPM picture named name into the folder QUORLA_SCREENSHOTS, when it is set.
inline void save_screenshot(const Screen& screen, const std::string& name) {
    const char* out = std::getenv("QUORLA_SCREENSHOTS");
    if (!out) return;
    std::vector<std::uint8_t> rgb;
    screen.to_rgb(rgb);
    std::ofstream f(std::string(out) + "/" + name + ".ppm", std::ios::binary);
    f << "P6\n" << Screen::width << " " << Screen::height << "\n255\n";
    f.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
}

}  // namespace quorla::test
