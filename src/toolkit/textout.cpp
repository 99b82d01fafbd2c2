/*
 * Draws text and numbers in cells 8 pixels wide, optionally on a coloured bar, and formats the
 * clock's time and date. The number functions turn their value into a string and share draw_text
 * with outstr; they differ in the bar, which spans the field width w instead of the string's
 * length. Labels take a separate path, where the case of the letters decides what is underlined.
 */
#include "toolkit/textout.h"

#include <array>
#include <cstdio>

#include "base/numtext.h"
#include "base/text.h"

namespace quorla {
namespace {

/// The background bar behind n characters: three pixels lower under the small font.
void text_bar(Toolkit& tk, int x, int y, int n, std::uint8_t bg) {
    if (bg >= no_bar || n <= 0) return;
    // The small font's bar covers rows y + 3 to y + 11, other fonts' bars y to y + 7.
    const int s = tk.screen.text_settings().font == Font::Small ? 1 : 0;
    tk.screen.set_fill_style(FillPattern::Solid, bg);
    tk.screen.bar(x, y + 3 * s, x + 8 * n - 1, y + 4 * s + 7);
}

void draw_text(Toolkit& tk, int x, int y, std::string_view s, int bar_chars, std::uint8_t fg,
               std::uint8_t bg) {
    // The bar comes first, as it would otherwise paint over the text.
    text_bar(tk, x, y, bar_chars, bg);
    tk.screen.set_color(fg);
    tk.screen.out_text_xy(x, y, s);
}

}  // namespace

void outstr(Toolkit& tk, int x, int y, std::string_view s, std::uint8_t fg, std::uint8_t bg) {
    draw_text(tk, x, y, s, static_cast<int>(s.size()), fg, bg);
}

void outreal(Toolkit& tk, int x, int y, double v, int w, int d, std::uint8_t fg, std::uint8_t bg) {
    draw_text(tk, x, y, strreal(v, w, d), w, fg, bg);
}

void loutreal(Toolkit& tk, int x, int y, double v, int w, int d, std::uint8_t fg, std::uint8_t bg) {
    draw_text(tk, x, y, lstrreal(v, w, d), w, fg, bg);
}

void outint(Toolkit& tk, int x, int y, std::int64_t v, int w, std::uint8_t fg, std::uint8_t bg) {
    draw_text(tk, x, y, intstr(v, w), w, fg, bg);
}

void loutint(Toolkit& tk, int x, int y, std::int64_t v, int w, std::uint8_t fg, std::uint8_t bg) {
    std::string s = intstr(v, w);
    left(s);
    draw_text(tk, x, y, s, w, fg, bg);
}

std::string timestr(Toolkit& tk) {
    const CivilTime t = tk.host.local_time();
    char buf[16];
    // The remainders keep both numbers to two digits, so the text fits the buffer.
    std::snprintf(buf, sizeof buf, "%2d:%02d", t.hour % 100, t.minute % 100);
    return buf;
}

std::string datestr(const CivilTime& t) {
    static constexpr std::array<const char*, 7> days{"Sunday",    "Monday", "Tuesday", "Wednesday",
                                                     "Thuresday", "Friday", "Saturday"};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %2d.%d.%04d", days[static_cast<std::size_t>(t.weekday % 7)],
                  t.day % 100, t.month % 100, t.year % 10000);
    std::string s = buf;
    // The longest form, such as "Wednesday, 12.12.2026", has exactly 21 characters; shorter dates
    // get blanks at the end.
    s.resize(21, ' ');
    return s;
}

std::string datestr(Toolkit& tk) { return datestr(tk.host.local_time()); }

bool hot_match(std::string_view label, int k) {
    // For "Save", the key s becomes S and matches, while a becomes A and does not.
    const char c = upcase(static_cast<char>(k & 0xFF));
    return label.find(c) != std::string_view::npos;
}

void hotstr(Toolkit& tk, int x, int y, std::string_view s, std::uint8_t colour) {
    if (s.empty()) return;
    Screen& scr = tk.screen;
    if (s[0] == separator_code) {
        const int x2 = x + 8 * static_cast<int>(s.size()) + 6;
        scr.set_color(tk.colours.cedge2);
        scr.line(x - 6, y + 4, x2, y + 4);
        scr.set_color(tk.colours.cedge1);
        scr.line(x - 6, y + 5, x2, y + 5);
        return;
    }
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    const bool starts_capital = capital(s[0]);
    scr.set_color(colour);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int cx = x + 8 * static_cast<int>(i);
        char c = s[i];
        bool underline = false;
        // In a label that starts in lower case, the capitals just mark hot letters: "eXit" is
        // drawn as "Exit" with the x underlined. A label that starts with a capital keeps its
        // spelling, and its first letter alone is underlined.
        if (capital(c) && !starts_capital) {
            underline = true;
            if (i > 0) c = static_cast<char>(c - 'A' + 'a');
        } else if (starts_capital && i == 0) {
            underline = true;
        }
        if (i == 0) c = upcase(c);
        scr.out_text_xy(cx, y, std::string_view(&c, 1));
        if (underline) scr.out_text_xy(cx, y + 1, "_");
    }
}

}  // namespace quorla
