#include "monkey/reach.h"

#include <array>
#include <utility>

#include "platform/fonts.h"
#include "platform/screen.h"

namespace fs = std::filesystem;

namespace quorla::monkey {
namespace {

// Where a title bar lies in its window, as the toolkit draws it: a bar of colour 3 from (6, 6) to
// (dx - 14, 19), the text in colour 15 from row 9, centred.
constexpr std::uint8_t kBarColour = 3, kTextColour = 15;
constexpr int kBarX = 6, kBarY = 6, kTextY = 9;

using Rows = std::array<std::uint8_t, 8>;

/// The colour at (x, y) of the whole screen: get_pixel reads in the current viewport.
std::uint8_t at(const Screen& s, int x, int y) {
    if (x < 0 || y < 0 || x >= Screen::width || y >= Screen::height) return 0;
    return s.pixels()[std::size_t(y) * Screen::width + std::size_t(x)];
}

/// The glyph rows of an 8 x 8 cell at (x, y): a bit for each pixel of the text colour.
Rows cell_rows(const Screen& s, int x, int y) {
    Rows rows{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (at(s, x + c, y + r) == kTextColour) rows[std::size_t(r)] |= std::uint8_t(0x80 >> c);
    return rows;
}

/// The printable character drawn as rows, or 0.
char character_of(const Rows& rows) {
    for (int code = 32; code < 127; ++code)
        if (glyph8x8(std::uint8_t(code)) == rows) return char(code);
    return 0;
}

/// The text of n characters centred in the bar, or "" when a cell is no character.
std::string read_cells(const Screen& s, const Window& w, int n) {
    const int x0 = w.x + kBarX + (w.dx - 8 * n - 20) / 2;
    std::string text;
    for (int i = 0; i < n; ++i) {
        const char ch = character_of(cell_rows(s, x0 + 8 * i, w.y + kTextY));
        if (ch == 0) return "";
        text += ch;
    }
    return text;
}

}  // namespace

std::string title_bar_text(const Screen& s, const Window& w) {
    const int right = w.x + w.dx - 14;
    if (w.dx < 40 || at(s, w.x + kBarX + 1, w.y + kBarY + 1) != kBarColour ||
        at(s, right - 1, w.y + kBarY + 12) != kBarColour)
        return "";
    // The text's first and last columns in the bar fix its length, give or take a blank cell.
    int first = -1, last = -1;
    for (int x = w.x + kBarX; x <= right; ++x)
        for (int y = w.y + kTextY; y < w.y + kTextY + 8; ++y)
            if (at(s, x, y) == kTextColour) {
                if (first < 0) first = x;
                last = x;
            }
    if (first < 0) return "";
    const int min_n = (last - first + 8) / 8;
    for (int n = min_n; n <= min_n + 2; ++n)
        if (std::string text = read_cells(s, w, n); !text.empty()) {
            while (!text.empty() && text.back() == ' ') text.pop_back();
            while (!text.empty() && text.front() == ' ') text.erase(0, 1);
            if (!text.empty()) return text;
        }
    return "";
}

std::string menu_row_name(const std::string& entry) {
    std::string name = entry.substr(0, entry.find("  "));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

FolderWatch::FolderWatch(std::string dir) : dir_(std::move(dir)) { (void)changed(); }

std::map<std::string, FolderWatch::Stamp> FolderWatch::changed() {
    std::map<std::string, Stamp> now, fresh;
    std::error_code ec;
    for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e1, e2;
        if (!it->is_regular_file(e1)) continue;
        const Stamp stamp{it->last_write_time(e1), it->file_size(e2)};
        const std::string name = it->path().filename().string();
        now[name] = stamp;
        if (const auto old = seen_.find(name); old == seen_.end() || old->second != stamp)
            fresh[name] = stamp;
    }
    seen_ = std::move(now);
    return fresh;
}

}  // namespace quorla::monkey
