// The two number forms of the drawing exports.
#pragma once

#include <string>

namespace quorla {

/// DXF and the plotter family: at most 8 characters, 5 significant digits, cut (not rounded).
std::string plotnum(double v);

/// PostScript and LaTeX: two decimals, rounded, right-aligned in at least 4 characters (5 gives "5.00").
std::string fixed2(double v);

}  // namespace quorla
