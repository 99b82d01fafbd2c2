/*
 * Numbers as text: plotnum leaves the cutting to xstr, fixed2 rounds through snprintf.
 */
#include "export/numberforms.h"

#include <cstdio>

#include "base/numtext.h"

namespace quorla {

std::string plotnum(double v) { return xstr(v, 8, 5); }

std::string fixed2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4.2f", v);
    return buf;
}

}  // namespace quorla
