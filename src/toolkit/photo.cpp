/*
 * Saves the 16-colour screen as a PCX picture. The dialog in pcxmenu settles the mode and the file
 * name, and the screen is read after that dialog has ended. savepcx then writes what pcx_bytes
 * builds: a 128-byte header followed by the rows from top to bottom, each packed by row_bytes and
 * compressed by pcx_encode_row. Header and rows must agree on bits per pixel and bytes per row, so
 * a change to one layout needs the same change in the other.
 */
#include "toolkit/photo.h"

#include <array>

#include "platform/files.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/dots.h"
#include "toolkit/poll.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

constexpr std::array<std::array<std::uint8_t, 3>, 16> pcx_palette{{
    {0, 0, 0},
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
    {252, 252, 252},
}};

// Stores the low byte first, as PCX expects: 639 becomes 127, 2. Both at and at + 1 must lie
// inside out.
void put_word(std::string& out, std::size_t at, int v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

std::string pcx_header(PcxMode mode) {
    std::string h(128, '\0');
    const int bits = mode == PcxMode::Colour ? 4 : 1;
    h[0] = 10;
    h[1] = 5;
    h[2] = 1;
    h[3] = static_cast<char>(bits);
    put_word(h, 8, Screen::max_x);
    put_word(h, 10, Screen::max_y);
    for (std::size_t i = 0; i < 16; ++i)
        for (std::size_t k = 0; k < 3; ++k) h[16 + 3 * i + k] = static_cast<char>(pcx_palette[i][k]);
    // One bit a pixel shows entries 0 and 1: a set bit is a light pixel, so they are black and white.
    if (mode == PcxMode::BlackWhite)
        for (std::size_t k = 0; k < 3; ++k) h[16 + 3 + k] = static_cast<char>(255);
    h[65] = 1;
    // Bytes per unpacked row, which must equal the length row_bytes returns: a width of 640 would
    // give 320 in colour and 80 in black and white.
    put_word(h, 66, Screen::width * bits / 8);
    return h;
}

/// The bytes of screen row y in the mode's layout.
std::vector<std::uint8_t> row_bytes(const Screen& s, int y, PcxMode mode) {
    const std::uint8_t* px = &s.pixels()[static_cast<std::size_t>(y) * Screen::width];
    std::vector<std::uint8_t> out;
    if (mode == PcxMode::Colour) {
        // The left pixel goes into the high four bits: colours 4 and 15 give 0x4F.
        for (int j = 0; j < Screen::width / 2; ++j)
            out.push_back(static_cast<std::uint8_t>(((px[2 * j] & 15) << 4) | (px[2 * j + 1] & 15)));
        return out;
    }
    for (int j = 0; j < Screen::width / 8; ++j) out.push_back(eight_dots(s, 8 * j, y, 1, 0, light_colour));
    return out;
}

}  // namespace

void pcx_encode_row(const std::uint8_t* row, int n, std::string& out) {
    int i = 0;
    while (i < n) {
        int run = 1;
        while (i + run < n && run < 63 && row[i + run] == row[i]) ++run;
        // A reader takes a byte of 192 or more as a count, so a lone 200 is written as 193, 200,
        // while a lone 5 stays 5 and 5, 5, 5 becomes 195, 5. The limit of 63 keeps 192 + run
        // within a byte.
        if (run >= 2 || row[i] >= 192) out += static_cast<char>(192 + run);
        out += static_cast<char>(row[i]);
        i += run;
    }
}

std::string pcx_bytes(const Screen& screen, PcxMode mode) {
    std::string out = pcx_header(mode);
    for (int y = 0; y < Screen::height; ++y) {
        const std::vector<std::uint8_t> row = row_bytes(screen, y, mode);
        // Rows are encoded separately, so no run crosses from one row into the next.
        pcx_encode_row(row.data(), static_cast<int>(row.size()), out);
    }
    return out;
}

bool savepcx(Toolkit& tk, const std::string& name, PcxMode mode) {
    if (!write_file_safely(name, pcx_bytes(tk.screen, mode))) {
        screen_message(tk, "Can`t create file");
        return false;
    }
    beep(tk);
    return true;
}

void pcxmenu(Toolkit& tk) {
    // The order must match PcxMode, because tk.pcx_mode is cast to it below.
    static const std::vector<std::string> modes{"b & w", "color"};
    const FileNameRule rule{"noname.pcx", ".pcx", "", 12};
    std::string name = "noname.pcx";  // the typed name stays in its field until the dialog ends
    bool confirmed = false;
    const int prev = tk.windows.pwin;
    run_dialog(tk, {210, 210, 230, 95, "Save Photo As", true}, [&] {
        buttonradio(tk, 20, 25, modes, tk.pcx_mode, true);
        file_name_field(tk, 20, 60, name, rule);
        buttonact(tk, 125, 25, 80, 20, "Ok");
        buttonact(tk, 125, 52, 80, 20, "Cancel");
        const int act = tk.dialog.act;
        confirmed = act == Act::Ok;
        return confirmed || act == Act::Cancel || tk.input.key == Key::Escape;
    });
    return_to(tk, prev);
    // The result can be dropped because savepcx itself tells the user about success or failure.
    if (confirmed)
        (void)savepcx(tk, tk.photo_dir + apply_name_rule(name, rule), static_cast<PcxMode>(tk.pcx_mode));
}

}  // namespace quorla
