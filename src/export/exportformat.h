// The nine export formats.
#pragma once

#include <cstdint>

namespace quorla {

/// Format code of an export, as chosen in the Save/Export dialog or by the print device.
enum class ExportFormat : std::uint8_t {
    Dxf = 1,         ///< drawing in grid cells
    Hpgl = 2,        ///< plotter language, 10000-unit square
    Hpgl2 = 3,       ///< the same with a scaling point that centres the drawing
    Pcl5 = 4,        ///< HP-GL/2 wrapped in printer commands
    Ina = 5,         ///< net and time files of the INA analysis tool
    WinPetri = 6,    ///< incidence matrix file of the WinPetri tool
    PostScript = 7,  ///< page description
    Eps = 8,         ///< encapsulated page description
    Latex = 9,       ///< picture environment of a LaTeX document
};

}  // namespace quorla
