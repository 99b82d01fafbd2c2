// A toolkit on the scripted host, with helpers to compare pictures and to save screenshots.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/screenshot.h"
#include "support/scripted_host.h"
#include "toolkit/poll.h"
#include "toolkit/toolkit.h"

namespace quorla {

/// A name of its own for the running test, so that tests run side by side never share a folder.
inline std::string unique_name(const std::string& base) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return base + "_" + (info ? std::string(info->name()) : std::string()) + "_" + std::to_string(::getpid());
}

struct ToolkitTest : ::testing::Test {
    test::ScriptedHost host;
    Toolkit tk{host};
    void SetUp() override {
        start_clock(tk);
        tk.colours.shadowc = true;
    }
    void TearDown() override { EXPECT_TRUE(host.finished()) << host.steps_left() << " steps left"; }

    /// Fills the screen with a pattern that every window would disturb.
    void pattern() {
        for (int y = 0; y < Screen::height; ++y)
            for (int x = 0; x < Screen::width; ++x)
                tk.screen.put_pixel(x, y, static_cast<std::uint8_t>((x * 7 + y * 13 + x * y) % 16));
    }
    std::vector<std::uint8_t> pixels() const { return tk.screen.pixels(); }
    std::uint8_t at(int x, int y) const {
        return tk.screen.pixels()[static_cast<std::size_t>(y) * Screen::width + x];
    }
    /// Pixels of colour c in the screen rectangle (x1, y1)-(x2, y2).
    int count(int x1, int y1, int x2, int y2, std::uint8_t c) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += at(x, y) == c;
        return n;
    }
    /// Writes the screen as a PPM picture into QUORLA_SCREENSHOTS (when set) under name.
    void screenshot(const std::string& name) const { test::save_screenshot(tk.screen, name); }
};

}  // namespace quorla
