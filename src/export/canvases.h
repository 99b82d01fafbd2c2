// The canvas of each drawing format family. Each family's class lives in its own source file, behind
// the factory named here; `make_canvas` picks the family of an export's format.
#pragma once

#include <memory>

#include "export/canvas.h"
#include "export/drawingsetup.h"
#include "export/exportsink.h"

namespace quorla {

/// What every family's canvas holds: the output, the export's setup and the mapping taken from it.
class FormatCanvas : public Canvas {
  public:
    FormatCanvas(ExportText& out, const DrawingSetup& setup)
        : out_(out), setup_(setup), map_(setup.mapping()) {}

  protected:
    ExportText& out_;
    const DrawingSetup setup_;
    const ExportMapping map_;
};

/// DXF: every group code and value on a line of its own, coordinates in cells, layer "0".
std::unique_ptr<Canvas> dxf_canvas(ExportText& out, const DrawingSetup& setup);
/// The plotter family: HP-GL, HP-GL/2 and PCL5 (HP-GL/2 inside printer commands).
std::unique_ptr<Canvas> hpgl_canvas(ExportText& out, const DrawingSetup& setup);
/// PostScript and EPS: short procedures defined in the prologue, numbers with two decimals.
std::unique_ptr<Canvas> postscript_canvas(ExportText& out, const DrawingSetup& setup);
/// LaTeX picture: a complete document with one picture environment, in units of 0.01 mm.
std::unique_ptr<Canvas> latex_canvas(ExportText& out, const DrawingSetup& setup);

/// The canvas of the family that writes `setup.format`; the net-structure formats get PostScript's,
/// which they never use.
std::unique_ptr<Canvas> make_canvas(ExportText& out, const DrawingSetup& setup);

/// The magnification of the picture's font for characters h units high: Trunc(h × 3), kept within
/// 1..32768, the range that TeX accepts after "scaled".
long latex_font_scale(double h);

}  // namespace quorla
