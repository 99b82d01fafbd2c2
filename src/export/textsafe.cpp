#include "export/textsafe.h"

#include <array>
#include <cstdio>
#include <utility>

#include "base/cp437.h"

namespace quorla {
namespace {

/// The character that a byte shows on the screen.
char32_t shown(char c) { return unicode_from_cp437(static_cast<unsigned char>(c)); }

/// How LaTeX writes the letters and signs of code page 437 above 127: accents on the letters of the
/// typewriter font \f, which also holds the Greek capitals; the other Greek letters from the math italic
/// font \fm, the mathematical signs from the symbol font \fy, the pound sign from the text italic \ft.
constexpr std::pair<char32_t, std::string_view> latex_forms[] = {
    {0xC7, "\\c{C}"},
    {0xFC, "\\\"{u}"},
    {0xE9, "\\'{e}"},
    {0xE2, "\\^{a}"},
    {0xE4, "\\\"{a}"},
    {0xE0, "\\`{a}"},
    {0xE5, "\\aa"},
    {0xE7, "\\c{c}"},
    {0xEA, "\\^{e}"},
    {0xEB, "\\\"{e}"},
    {0xE8, "\\`{e}"},
    {0xEF, "\\\"{\\i}"},
    {0xEE, "\\^{\\i}"},
    {0xEC, "\\`{\\i}"},
    {0xC4, "\\\"{A}"},
    {0xC5, "\\AA"},
    {0xC9, "\\'{E}"},
    {0xE6, "\\ae"},
    {0xC6, "\\AE"},
    {0xF4, "\\^{o}"},
    {0xF6, "\\\"{o}"},
    {0xF2, "\\`{o}"},
    {0xFB, "\\^{u}"},
    {0xF9, "\\`{u}"},
    {0xFF, "\\\"{y}"},
    {0xD6, "\\\"{O}"},
    {0xDC, "\\\"{U}"},
    {0xA3, "\\ft\\char36"},
    {0xE1, "\\'{a}"},
    {0xED, "\\'{\\i}"},
    {0xF3, "\\'{o}"},
    {0xFA, "\\'{u}"},
    {0xF1, "\\~{n}"},
    {0xD1, "\\~{N}"},
    {0xA1, "\\char14"},
    {0xBF, "\\char15"},
    {0xAC, "\\fy\\char58"},
    {0xBD, "1/2"},
    {0xBC, "1/4"},
    {0x3B1, "\\fm\\char11"},
    {0xDF, "\\ss"},
    {0x393, "\\char0"},
    {0x3C0, "\\fm\\char25"},
    {0x3A3, "\\char6"},
    {0x3C3, "\\fm\\char27"},
    {0xB5, "\\fm\\char22"},
    {0x3C4, "\\fm\\char28"},
    {0x3A6, "\\char8"},
    {0x398, "\\char2"},
    {0x3A9, "\\char10"},
    {0x3B4, "\\fm\\char14"},
    {0x221E, "\\fy\\char49"},
    {0x3C6, "\\fm\\char39"},
    {0x3B5, "\\fm\\char34"},
    {0x2229, "\\fy\\char92"},
    {0x2261, "\\fy\\char17"},
    {0xB1, "\\fy\\char6"},
    {0x2265, "\\fy\\char21"},
    {0x2264, "\\fy\\char20"},
    {0xF7, "\\fy\\char4"},
    {0x2248, "\\fy\\char25"},
    {0xB0, "\\raise.5ex\\hbox{\\fy\\char14}"},
    {0x2219, "\\fy\\char15"},
    {0xB7, "\\fy\\char1"},
    {0x221A, "\\fy\\char112"},
    {0x207F, "\\raise.5ex\\hbox{n}"},
    {0xB2, "\\raise.5ex\\hbox{2}"},
    {0xA0, "~"},
};

/// PostScript's glyph names of the letters and signs of code page 437 above 127 that its text font
/// holds.
constexpr std::pair<char32_t, std::string_view> glyph_names[] = {
    {0xC7, "Ccedilla"},
    {0xFC, "udieresis"},
    {0xE9, "eacute"},
    {0xE2, "acircumflex"},
    {0xE4, "adieresis"},
    {0xE0, "agrave"},
    {0xE5, "aring"},
    {0xE7, "ccedilla"},
    {0xEA, "ecircumflex"},
    {0xEB, "edieresis"},
    {0xE8, "egrave"},
    {0xEF, "idieresis"},
    {0xEE, "icircumflex"},
    {0xEC, "igrave"},
    {0xC4, "Adieresis"},
    {0xC5, "Aring"},
    {0xC9, "Eacute"},
    {0xE6, "ae"},
    {0xC6, "AE"},
    {0xF4, "ocircumflex"},
    {0xF6, "odieresis"},
    {0xF2, "ograve"},
    {0xFB, "ucircumflex"},
    {0xF9, "ugrave"},
    {0xFF, "ydieresis"},
    {0xD6, "Odieresis"},
    {0xDC, "Udieresis"},
    {0xA2, "cent"},
    {0xA3, "sterling"},
    {0xA5, "yen"},
    {0x192, "florin"},
    {0xE1, "aacute"},
    {0xED, "iacute"},
    {0xF3, "oacute"},
    {0xFA, "uacute"},
    {0xF1, "ntilde"},
    {0xD1, "Ntilde"},
    {0xAA, "ordfeminine"},
    {0xBA, "ordmasculine"},
    {0xBF, "questiondown"},
    {0xAC, "logicalnot"},
    {0xBD, "onehalf"},
    {0xBC, "onequarter"},
    {0xA1, "exclamdown"},
    {0xAB, "guillemotleft"},
    {0xBB, "guillemotright"},
    {0xDF, "germandbls"},
    {0xB5, "mu"},
    {0xB1, "plusminus"},
    {0xF7, "divide"},
    {0xB0, "degree"},
    {0x2219, "periodcentered"},
    {0xB7, "periodcentered"},
    {0xB2, "twosuperior"},
    {0xA0, "space"},
};

/// The characters of codes 160 to 255 in the plotters' 8-bit set, Roman-8; 0 where a code is unused.
constexpr std::array<char32_t, 96> roman8 = {
    0,      0x00C0, 0x00C2, 0x00C8, 0x00CA, 0x00CB, 0x00CE, 0x00CF,  // 160
    0x00B4, 0x02CB, 0x02C6, 0x00A8, 0x02DC, 0x00D9, 0x00DB, 0x20A4,
    0x00AF, 0x00DD, 0x00FD, 0x00B0, 0x00C7, 0x00E7, 0x00D1, 0x00F1,  // 176
    0x00A1, 0x00BF, 0x00A4, 0x00A3, 0x00A5, 0x00A7, 0x0192, 0x00A2,
    0x00E2, 0x00EA, 0x00F4, 0x00FB, 0x00E1, 0x00E9, 0x00F3, 0x00FA,  // 192
    0x00E0, 0x00E8, 0x00F2, 0x00F9, 0x00E4, 0x00EB, 0x00F6, 0x00FC,
    0x00C5, 0x00EE, 0x00D8, 0x00C6, 0x00E5, 0x00ED, 0x00F8, 0x00E6,  // 208
    0x00C4, 0x00EC, 0x00D6, 0x00DC, 0x00C9, 0x00EF, 0x00DF, 0x00D4,
    0x00C1, 0x00C3, 0x00E3, 0x00D0, 0x00F0, 0x00CD, 0x00CC, 0x00D3,  // 224
    0x00D2, 0x00D5, 0x00F5, 0x0160, 0x0161, 0x00DA, 0x0178, 0x00FF,
    0x00DE, 0x00FE, 0x00B7, 0x00B5, 0x00B6, 0x00BE, 0x2014, 0x00BC,  // 240
    0x00BD, 0x00AA, 0x00BA, 0x00AB, 0x25A0, 0x00BB, 0x00B1, 0,
};

/// The form of c in a table of pairs, or an empty view.
template <std::size_t N>
std::string_view lookup(const std::pair<char32_t, std::string_view> (&table)[N], char32_t c) {
    for (const auto& [key, form] : table)
        if (key == c) return form;
    return {};
}

bool high(char c) { return static_cast<unsigned char>(c) > 127; }

/// A character in Windows 1252, the code page of a drawing that names none: Latin-1 stands at its own
/// code; any other is written "\U+" and four hexadecimal digits.
std::string windows1252(char32_t c) {
    if (c >= 0xA0 && c <= 0xFF) return std::string(1, static_cast<char>(c));
    if (c == 0x192) return "\x83";
    char buf[16];
    std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(c));
    return buf;
}

bool is_control(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
}

// The grave accent too: after "!" or "?" the typewriter font joins it into an inverted mark.
bool latex_special(char c) { return std::string_view("#$%&~_^\\{}`").find(c) != std::string_view::npos; }

/// True when the "%" at position i belongs to a run of two or more.
bool in_percent_run(std::string_view s, std::size_t i) {
    return (i > 0 && s[i - 1] == '%') || (i + 1 < s.size() && s[i + 1] == '%');
}

constexpr char etx = 3;

}  // namespace

std::string printable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (!is_control(c)) out += c;
    return out;
}

std::string postscript_text(std::string_view s) {
    std::string out;
    for (char c : printable(s)) {
        if (c == '(' || c == ')' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string latex_text(std::string_view s) {
    std::string out;
    for (char c : printable(s)) {
        if (high(c)) {
            const std::string_view form = lookup(latex_forms, shown(c));
            if (!form.empty()) out.append("{").append(form).append("}");
        } else if (latex_special(c))
            out.append("{\\char").append(std::to_string(static_cast<unsigned char>(c))).append("}");
        else
            out += c;
    }
    return out;
}

std::string dxf_text(std::string_view s) {
    const std::string clean = printable(s);
    std::string out;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (high(clean[i]))
            out.append(windows1252(shown(clean[i])));
        else if (clean[i] == '^')
            out.append("^ ");
        else if (clean[i] == '%' && in_percent_run(clean, i))
            out.append("%%%");
        else
            out += clean[i];
    }
    return out;
}

bool has_high_bytes(std::string_view s) {
    for (char c : s)
        if (high(c)) return true;
    return false;
}

std::vector<std::string> postscript_cp437_glyphs() {
    std::vector<std::string> lines;
    for (int code = 128; code < 256; ++code) {
        if (code % 8 == 0) lines.emplace_back(code == 128 ? "[" : "");
        const std::string_view name =
            lookup(glyph_names, unicode_from_cp437(static_cast<std::uint8_t>(code)));
        lines.back().append(code % 8 == 0 ? "/" : " /").append(name.empty() ? ".notdef" : name);
    }
    lines.back() += "]";
    return lines;
}

char hpgl_terminator(std::string_view s) {
    for (char c : std::string_view("@~|#$&*"))
        if (s.find(c) == std::string_view::npos) return c;
    return etx;
}

std::string hpgl_label(std::string_view s) {
    std::string clean;
    for (char c : printable(s)) {
        if (!high(c)) {
            clean += c;
            continue;
        }
        for (std::size_t i = 0; i < roman8.size(); ++i)
            if (roman8[i] != 0 && roman8[i] == shown(c)) clean += static_cast<char>(160 + i);
    }
    const char t = hpgl_terminator(clean);
    std::string out = t == etx ? "DT;LB" : std::string("DT") + t + ";LB";
    out.append(clean);
    out += t;
    return out;
}

}  // namespace quorla
