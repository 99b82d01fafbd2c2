// The matrix file of the WinPetri tool: incidence matrix with arc weights, then places, transitions and
// comment texts with their positions.
#pragma once

#include <cstdint>

#include "export/exportsink.h"
#include "net/records.h"

namespace quorla {

/// Writes the whole file. `maxy` is the top of the drawing's box with its margin, in cells; positions
/// are cells times 200 with y measured down from it, so that y grows upwards.
void write_winpetri(const Net& net, std::int64_t maxy, ExportText& out);

/// The matrix value of place i against transition j: the output weight, else minus the input weight
/// (-32768 for a "test =" or "test=>" arc of weight 0), else 0. A later arc in list order wins.
double incidence(const Net& net, Index i, Index j);

}  // namespace quorla
