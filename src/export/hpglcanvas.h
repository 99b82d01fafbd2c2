// The plotter family: HP-GL, HP-GL/2 and PCL5 (HP-GL/2 inside printer commands), in the 10000-unit square.
#pragma once

#include <string>

#include "export/canvas.h"
#include "export/drawingsetup.h"
#include "export/exportsink.h"

namespace quorla {

class HpglCanvas final : public Canvas {
  public:
    HpglCanvas(ExportText& out, const DrawingSetup& setup)
        : out_(out), setup_(setup), map_(setup.mapping()) {}

    void prologue() override;
    void epilogue() override;
    void line(CellPoint a, CellPoint b) override;
    void frame(CellPoint topleft, CellPoint bottomright) override;
    void box(CellPoint topleft, CellPoint bottomright) override;
    void poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) override;
    void circle(CellPoint centre, double r) override;
    void disc(CellPoint centre, double r) override;
    void text(CellPoint at, double w, double h, std::string_view s) override;

  private:
    /// A character size in per cent of the 10000-unit side, as "SR" takes it.
    std::string size_percent(double cells) const;
    /// The mapped point as X "," Y.
    std::string at(CellPoint p) const;
    /// "PU" and the mapped point: the pen goes there without drawing.
    void pen_up(CellPoint p) { out_.put("PU" + at(p)); }

    ExportText& out_;
    DrawingSetup setup_;
    ExportMapping map_;
};

}  // namespace quorla
