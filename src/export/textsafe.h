// Names and comments as plain text in each output format: whatever they hold, a reader prints them and
// never takes them for a command or the end of a line. Their bytes are code page 437, as on the screen;
// each format gets the characters above 127 in its own form, so that a reader shows the same letters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorla {

/// s without control characters (bytes below 32 and 127), which would end or break an output line.
std::string printable(std::string_view s);

/// Inside a PostScript string "( ... )": "(", ")" and "\" get a backslash in front. Bytes above 127 stay:
/// the prologue gives the font code page 437's letters (`postscript_cp437_glyphs`).
std::string postscript_text(std::string_view s);

/// True when s holds a byte above 127.
bool has_high_bytes(std::string_view s);

/// The glyph names of codes 128 to 255 in code page 437, "/.notdef" where the text font has none, as
/// the lines of one PostScript array, eight names a line.
std::vector<std::string> postscript_cp437_glyphs();

/// In LaTeX: each of # $ % & ~ _ ^ \ { } ` as the glyph of its character code ({\char35}), which prints the
/// character itself in the typewriter font that the picture uses. Letters above 127 become accents
/// on their letters ({\"u}) and the Greek and mathematical signs their math symbols; the rest, which
/// the font does not hold (box drawing), are left out.
std::string latex_text(std::string_view s);

/// In a DXF text entity: "^" is written "^ " (not a caret code), and where "%%" would start a special
/// code every "%" of that run is written "%%%". Characters above 127 take the code page that a drawing
/// without one is read in (Windows 1252), or "\U+" and their hexadecimal number where it has none.
std::string dxf_text(std::string_view s);

/// The HP-GL label terminator for s: "@" when s holds none, else the first of a few other printable
/// characters that s does not hold, else ETX (byte 3), which printable text never holds.
char hpgl_terminator(std::string_view s);

/// The plotter label command for s: "DT" t ";LB" s t, with t from `hpgl_terminator` ("DT;" for ETX).
/// Characters above 127 take their codes in the plotters' 8-bit set (Roman-8), or are left out where
/// it has none.
std::string hpgl_label(std::string_view s);

}  // namespace quorla
