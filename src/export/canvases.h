// The canvas of each drawing format family. Each family's class lives in its own source file, behind
// the factory named here; `make_canvas` picks the family of an export's format.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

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

/// Draws nothing: every primitive writes no byte. The net-structure formats draw with it, and what
/// only measures a drawing starts from it.
class NullCanvas : public Canvas {
  public:
    void prologue() override {}
    void epilogue() override {}
    void line(CellPoint, CellPoint) override {}
    void frame(CellPoint, CellPoint) override {}
    void box(CellPoint, CellPoint) override {}
    void poly(CellPoint, CellPoint, CellPoint, CellPoint) override {}
    void circle(CellPoint, double) override {}
    void disc(CellPoint, double) override {}
    void text(CellPoint, double, double, std::string_view) override {}
};

/// Draws nothing, but gathers the box that the texts of a PostScript drawing cover on the page: each
/// character as wide as the font's metrics make it, and as high as the font reaches above and below
/// its baseline. A long comment line reaches beyond the drawing's box.
class PostScriptTextInk final : public NullCanvas {
  public:
    explicit PostScriptTextInk(const DrawingSetup& setup) : map_(setup.mapping()) {}
    void text(CellPoint at, double w, double h, std::string_view s) override;
    /// The box of every text so far; nothing when there was none.
    [[nodiscard]] const std::optional<InkBox>& ink() const { return ink_; }

  private:
    const ExportMapping map_;
    std::optional<InkBox> ink_;
};

/// The size of PostScript's font for characters h cells high: Trunc(h × 1.5) in output units, at
/// least 1.
double postscript_font_size(const ExportMapping& map, double h);

/// The canvas of the family that writes `setup.format`; the net-structure formats get PostScript's,
/// which they never use.
std::unique_ptr<Canvas> make_canvas(ExportText& out, const DrawingSetup& setup);

/// The magnification of the picture's font for characters h units high: Trunc(h × 3), kept within
/// 1..32768, the range that TeX accepts after "scaled".
long latex_font_scale(double h);

}  // namespace quorla
