/*
 * Checks the photographs and printouts of the screen by decoding their bytes back to pixels and
 * comparing these with the screen. PCX files are decoded by the external program pcxtoppm, printer
 * streams by loops in the tests, and ink() gives the dots expected. The later tests drive the same
 * code through hot keys and hardcopy, with scripted keys and clicks. There QUORLA_LPT1 and
 * QUORLA_LPT2 name the files that take the place of printer ports.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "toolkit/photo.h"
#include "toolkit/printer.h"
#include "toolkit_fixture.h"

namespace quorla {
namespace {

namespace fs = std::filesystem;

// The colours that count as light in black and white. The tests keep their own copy of this rule,
// so a change in the drivers has to be made here too.
bool light(std::uint8_t c) { return c == 2 || c == 7 || c == 15; }

std::string encoded(std::vector<std::uint8_t> row) {
    std::string out;
    pcx_encode_row(row.data(), static_cast<int>(row.size()), out);
    return out;
}

// A count byte has its two top bits set and the run length, at most 63, in the other six. A row of
// 80 equal bytes therefore becomes runs of 63 (ff) and 17 (d1).
TEST(PcxTest, RunLengthCodeOfARow) {
    // The length is given because the zero bytes would otherwise end the literal early.
    EXPECT_EQ(encoded(std::vector<std::uint8_t>(80, 0)), std::string("\xff\x00\xd1\x00", 4));
    EXPECT_EQ(encoded(std::vector<std::uint8_t>(80, 0xFF)), "\xff\xff\xd1\xff");
    // A single c5 has both top bits set and would be read as a count, so it is written as a run of
    // one.
    EXPECT_EQ(encoded({1, 0xC5, 2}), "\x01\xc1\xc5\x02");
    EXPECT_EQ(encoded({0x41}), "\x41");
    EXPECT_EQ(encoded({7, 7}), "\xc2\x07");
}

struct DevicesTest : ToolkitTest {
    fs::path dir = fs::temp_directory_path() / unique_name("quorla_devices_test");
    void SetUp() override {
        ToolkitTest::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir);
        pattern();
    }
    // Environment variables outlive a test, so the port is cleared for the next one.
    void TearDown() override {
        ToolkitTest::TearDown();
        fs::remove_all(dir);
        unsetenv("QUORLA_LPT1");
    }
    /// The picture as netpbm's pcxtoppm decodes it: RGB bytes, empty when it failed.
    std::vector<std::uint8_t> pcxtoppm(const std::string& pcx) {
        const std::string in = (dir / "in.pcx").string(), out = (dir / "out.ppm").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the command reads it.
        std::ofstream(in, std::ios::binary) << pcx;
        // A missing pcxtoppm also gives a nonzero status, and so an empty result.
        if (std::system(("pcxtoppm " + in + " > " + out + " 2>/dev/null").c_str()) != 0) return {};
        std::ifstream f(out, std::ios::binary);
        std::string magic;
        int w = 0, h = 0, max = 0;
        f >> magic >> w >> h >> max;
        // Takes the one white-space byte after the maximum; left in place, it would shift every
        // colour by a byte.
        f.get();
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
        f.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
        // Other sizes count as failure, so callers can index the result by screen pixel.
        return magic == "P6" && w == 640 && h == 480 ? rgb : std::vector<std::uint8_t>{};
    }
    /// Whether each screen pixel prints a dot, as the drivers should see it.
    std::vector<bool> ink(bool invert, bool nec = false) const {
        std::vector<bool> out;
        // Normally dark pixels print and invert prints the light ones: colour 7 gives a dot only
        // when inverted. For the NEC everything but the window colour prints, and invert swaps
        // that.
        for (std::uint8_t c : tk.screen.pixels())
            out.push_back(nec ? (c != tk.colours.cwindow) != invert : light(c) == invert);
        return out;
    }
};

TEST_F(DevicesTest, BothPcxModesDecodeToTheScreen) {
    // Colours 8 to 15 are colours 0 to 7 with 84 added to each part.
    static constexpr std::array<std::array<int, 3>, 16> rgb{{{0, 0, 0},
                                                             {0, 0, 168},
                                                             {0, 168, 0},
                                                             {0, 168, 168},
                                                             {168, 0, 0},
                                                             {168, 0, 168},
                                                             {168, 168, 0},
                                                             {168, 168, 168},
                                                             {84, 84, 84},
                                                             {84, 84, 252},
                                                             {84, 252, 84},
                                                             {84, 252, 252},
                                                             {252, 84, 84},
                                                             {252, 84, 252},
                                                             {252, 252, 84},
                                                             {252, 252, 252}}};
    const auto colour = pcxtoppm(pcx_bytes(tk.screen, PcxMode::Colour));
    const auto bw = pcxtoppm(pcx_bytes(tk.screen, PcxMode::BlackWhite));
    ASSERT_FALSE(colour.empty());
    ASSERT_FALSE(bw.empty());
    // Mismatches are counted, so a wrong picture gives one message instead of thousands.
    int wrong_colour = 0, wrong_bw = 0;
    for (std::size_t i = 0; i < tk.screen.pixels().size(); ++i) {
        const auto& want = rgb[tk.screen.pixels()[i]];
        for (int k = 0; k < 3; ++k)
            wrong_colour += colour[3 * i + static_cast<std::size_t>(k)] != want[static_cast<std::size_t>(k)];
        // One bit a pixel: a light pixel is white, every other one black.
        const int shown = light(tk.screen.pixels()[i]) ? 255 : 0;
        for (std::size_t k = 0; k < 3; ++k) wrong_bw += bw[3 * i + k] != shown;
    }
    EXPECT_EQ(wrong_colour, 0);
    EXPECT_EQ(wrong_bw, 0);
}

TEST_F(DevicesTest, EpsonStreamDecodesToTheInk) {
    for (bool invert : {false, true}) {
        const std::string s = epson_stream(tk.screen, invert, nullptr);
        // 60 bands of 8 pixel rows, each with 4 command bytes, 640 columns and a line feed,
        // between 3 opening and 2 closing bytes: 38705 in all.
        ASSERT_EQ(s.size(), 3 + 60 * (4 + 640 + 1) + 2u);
        // The literal is split because the 3 would otherwise be read as part of the hex escape.
        ASSERT_EQ(s.substr(0, 3),
                  "\x1b"
                  "3\x18");
        std::vector<bool> seen(640 * 480);
        for (int b = 0; b < 60; ++b) {
            const std::size_t at = 3 + static_cast<std::size_t>(b) * 645;
            // The column count comes low byte first: 0x80 + 2 * 256 = 640.
            ASSERT_EQ(s.substr(at, 4), "\x1bL\x80\x02");
            ASSERT_EQ(s[at + 644], '\n');
            for (int x = 0; x < 640; ++x) {
                const auto col = static_cast<std::uint8_t>(s[at + 4 + static_cast<std::size_t>(x)]);
                // The top bit is the uppermost row of the band: in band 2, m = 3 tests 0x10 and
                // sets row 19.
                for (int m = 0; m < 8; ++m)
                    seen[static_cast<std::size_t>((8 * b + m) * 640 + x)] = col & (0x80 >> m);
            }
        }
        EXPECT_EQ(seen, ink(invert));
        EXPECT_EQ(s.substr(s.size() - 2),
                  "\x1b"
                  "2");
    }
    // A key stops it after the band it is on, without the closing command.
    EXPECT_EQ(epson_stream(tk.screen, false, [] { return true; }).size(), 3 + 645u);
}

TEST_F(DevicesTest, NecStreamDecodesToTheInkTurnedAQuarter) {
    const std::string s = nec_stream(tk.screen, {false, tk.colours.cwindow}, nullptr);
    // A band covers 8 screen columns. Its 960 print columns are the 480 screen rows, each sent
    // twice, at 3 bytes a column.
    constexpr std::size_t band = 5 + 960 * 3 + 1;
    ASSERT_EQ(s.size(), 3 + 80 * band + 2);
    std::vector<bool> seen(640 * 480);
    for (int b = 0; b < 80; ++b) {
        const std::size_t at = 3 + static_cast<std::size_t>(b) * band;
        ASSERT_EQ(s.substr(at, 5), std::string("\x1b*\x21\xc0\x03", 5));
        for (int k = 0; k < 960; ++k) {
            const std::size_t p = at + 5 + 3 * static_cast<std::size_t>(k);
            const std::uint32_t col = static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[p])) << 16 |
                                      static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[p + 1])) << 8 |
                                      static_cast<std::uint8_t>(s[p + 2]);
            // The quarter turn starts at the bottom of the screen: columns 0 and 1 are row 479,
            // column 959 is row 0.
            const int y = 479 - k / 2;
            for (int m = 0; m < 8; ++m) {
                // Each pixel is three dots high, so the 24 bits hold 8 pixels: m = 0 takes the top
                // three bits, m = 7 the lowest. The three must agree.
                const std::uint32_t dots = (col >> (21 - 3 * m)) & 7;
                ASSERT_TRUE(dots == 0 || dots == 7);
                seen[static_cast<std::size_t>(y * 640 + 8 * b + m)] = dots == 7;
            }
        }
    }
    EXPECT_EQ(seen, ink(false, true));
}

TEST_F(DevicesTest, PclStreamDecodesToTheInk) {
    const std::string s = pcl_stream(tk.screen, false);
    const std::string head =
        "\x1b"
        "E\x1b*t100R\x1b&a5C\x1b*r1A";
    // 960 raster rows of 6 command and 80 data bytes, then 6 closing bytes.
    ASSERT_EQ(s.size(), head.size() + 960 * 86 + 6);
    std::vector<bool> seen(640 * 480);
    for (int r = 0; r < 960; ++r) {
        const std::size_t at = head.size() + static_cast<std::size_t>(r) * 86;
        ASSERT_EQ(s.substr(at, 6), "\x1b*b80W");
        for (int j = 0; j < 80; ++j)
            for (int m = 0; m < 8; ++m) {
                const bool dot =
                    static_cast<std::uint8_t>(s[at + 6 + static_cast<std::size_t>(j)]) & (0x80 >> m);
                // Each screen row is sent twice: raster row 4 stores screen row 2, and raster row
                // 5 must repeat it.
                if (r % 2 == 0)
                    seen[static_cast<std::size_t>((r / 2) * 640 + 8 * j + m)] = dot;
                else
                    ASSERT_EQ(dot, seen[static_cast<std::size_t>((r / 2) * 640 + 8 * j + m)]);
            }
    }
    EXPECT_EQ(seen, ink(false));
}

TEST_F(DevicesTest, GlobalKeysPrintAndPhotographTheScreen) {
    install_hotkeys(tk);
    tk.photo_dir = dir.string() + "/";
    const std::string port = (dir / "lpt1.prn").string();
    setenv("QUORLA_LPT1", port.c_str(), 1);
    tk.printer.printertype = 5;
    const auto screen = pixels();
    // Ctrl-P prints a PCL hardcopy to the port.
    host.key(Key::CtrlP);
    // Alt-C: a typed name ended with Enter is kept, and Ok saves under it.
    host.key(Key::AltC).click(210 + 24, 210 + 62).type("shot").key(Key::Enter).click(210 + 165, 210 + 35);
    // A port that cannot be opened: "Printer not ready".
    host.then([&] { setenv("QUORLA_LPT1", (dir / "no" / "such").c_str(), 1); }).key(Key::AltP);
    // Set from within the script, since the message window exists only until Enter closes it.
    bool message_shown = false;
    host.after(200).then([&] { message_shown = tk.windows.order.size() == 2; }).key(Key::Enter);
    // The polls serve the hot keys and their dialogs. The limit ends the loop even if a step is
    // never taken.
    for (int i = 0; i < 30 && !host.finished(); ++i) pressed(tk);
    EXPECT_EQ(read_file(port)->size(), pcl_stream(tk.screen, false).size());
    const auto photo = read_file(dir.string() + "/shot.pcx");
    ASSERT_TRUE(photo.has_value());
    // Equality with the bare screen also shows that the name dialog is not in the photograph.
    EXPECT_EQ(*photo, pcx_bytes(tk.screen, PcxMode::Colour));
    EXPECT_TRUE(message_shown);
    EXPECT_EQ(pixels(), screen);  // every dialog put back what it covered
}

}  // namespace
}  // namespace quorla

namespace quorla {
namespace {

// A hot key's dialog hands nothing to the dialog under it: the poll that served the hot key reports
// the hot key's own code, the button code stays as it was, and the next poll brings the next key.
TEST_F(DevicesTest, AHotKeysDialogLeaksNoKeyToTheDialogUnderIt) {
    install_hotkeys(tk);
    tk.photo_dir = dir.string() + "/";
    // With no folder to write to, both print keys end in a message that the closing key can
    // answer.
    setenv("QUORLA_LPT1", (dir / "no" / "such").c_str(), 1);  // "Printer not ready"
    tk.printer.printertype = 5;
    struct Case {
        int hot;
        int closing;  // the key that closes the hot key's dialog or ends the saver
        bool result;  // what the dialog poll reports
    };
    const Case cases[] = {
        {Key::AltC, Key::Escape, true}, {Key::AltC, 'o', true},         {Key::AltC, 'c', true},
        {Key::CtrlP, Key::Enter, true}, {Key::AltP, Key::Escape, true}, {Key::CtrlS, 'o', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hot);
        // A marker that none of the closing keys equals, so a button code left behind by a hot
        // key's dialog would show.
        tk.dialog.act = 'x';
        // The z is the last step and stays queued while the loop below runs, until the final poll
        // asks for it.
        host.key(c.hot).key(c.closing).type("z");
        bool result = false;
        while (host.steps_left() > 1) result = pressed(tk);  // the hot key's poll ends with its dialog
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(tk.input.key, c.hot);
        EXPECT_EQ(tk.dialog.act, 'x');
        EXPECT_FALSE(tk.dialog.first);
        while (!pressed(tk) || tk.input.key == Key::Released) {
        }
        EXPECT_EQ(tk.input.key, 'z');
    }
}

TEST_F(DevicesTest, PlotterTypesCannotPrintTheScreenAndAKeyStopsADotMatrixPrint) {
    const std::string port = (dir / "lpt2.prn").string();
    setenv("QUORLA_LPT2", port.c_str(), 1);
    tk.printer.printerport = 2;
    tk.printer.printertype = 7;
    bool message_shown = false;
    host.after(200).then([&] { message_shown = tk.windows.order.size() == 2; }).key(Key::Enter);
    hardcopy(tk, 7, false);
    EXPECT_TRUE(message_shown);
    // The plotter type is turned down before the port is opened, so no file appears.
    EXPECT_FALSE(file_exists(port));
    // A key waiting stops the Epson print after its first band and stays for the next poll.
    InputEvent x;
    x.kind = InputEvent::Kind::Character;
    x.code = 'x';
    // Put straight into the pending queue, so the key is already waiting when hardcopy begins.
    tk.input.pending.push_back(x);  // typed while the print starts
    hardcopy(tk, 1, false);
    // The opening command and one band, 648 bytes, without the two closing ones.
    EXPECT_EQ(read_file(port)->size(), 3 + 645u);
    while (!pressed(tk)) {
    }
    EXPECT_EQ(tk.input.key, 'x');
    // TearDown clears only QUORLA_LPT1.
    unsetenv("QUORLA_LPT2");
}

}  // namespace
}  // namespace quorla
