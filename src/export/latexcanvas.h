// LaTeX picture: a complete document with one picture environment, in units of 0.01 mm.
#pragma once

#include <string>

#include "export/canvas.h"
#include "export/drawingsetup.h"
#include "export/exportsink.h"

namespace quorla {

class LatexCanvas final : public Canvas {
  public:
    LatexCanvas(ExportText& out, const DrawingSetup& setup)
        : out_(out), setup_(setup), map_(setup.mapping()) {}

    void prologue() override;
    void epilogue() override;
    void line(CellPoint a, CellPoint b) override;
    void frame(CellPoint topleft, CellPoint bottomright) override;
    void box(CellPoint topleft, CellPoint bottomright) override { frame(topleft, bottomright); }  // no fill
    void poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) override;
    void circle(CellPoint centre, double r) override;
    void disc(CellPoint centre, double r) override;
    void text(CellPoint at, double w, double h, std::string_view s) override;

  private:
    /// The mapped point as "(" X "," Y ")".
    std::string at(CellPoint p) const;

    ExportText& out_;
    DrawingSetup setup_;
    ExportMapping map_;
};

/// The magnification of the picture's font for characters h units high: Trunc(h × 3), kept within
/// 1..32768, the range that TeX accepts after "scaled".
long latex_font_scale(double h);

}  // namespace quorla
