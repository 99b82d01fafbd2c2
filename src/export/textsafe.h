// Names and comments as plain text in each output format: whatever they hold, a reader prints them and
// never takes them for a command or the end of a line.
#pragma once

#include <string>
#include <string_view>

namespace quorla {

/// s without control characters (bytes below 32 and 127), which would end or break an output line.
std::string printable(std::string_view s);

/// Inside a PostScript string "( ... )": "(", ")" and "\" get a backslash in front.
std::string postscript_text(std::string_view s);

/// In LaTeX: each of # $ % & ~ _ ^ \ { } as the glyph of its character code ({\char35}), which prints the
/// character itself in the typewriter font that the picture uses.
std::string latex_text(std::string_view s);

/// In a DXF text entity: "^" is written "^ " (not a caret code), and where "%%" would start a special
/// code every "%" of that run is written "%%%".
std::string dxf_text(std::string_view s);

/// The HP-GL label terminator for s: "@" when s holds none, else the first of a few other printable
/// characters that s does not hold, else ETX (byte 3), which printable text never holds.
char hpgl_terminator(std::string_view s);

/// The plotter label command for s: "DT" t ";LB" s t, with t from `hpgl_terminator` ("DT;" for ETX).
std::string hpgl_label(std::string_view s);

}  // namespace quorla
