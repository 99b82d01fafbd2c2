// DXF drawing: every group code and value on a line of its own, coordinates in cells, layer "0".
#pragma once

#include <initializer_list>

#include "export/canvas.h"
#include "export/drawingsetup.h"
#include "export/exportsink.h"

namespace quorla {

class DxfCanvas final : public Canvas {
  public:
    DxfCanvas(ExportText& out, const DrawingSetup& setup) : out_(out), setup_(setup), map_(setup.mapping()) {}

    void prologue() override;
    void epilogue() override;
    void line(CellPoint a, CellPoint b) override;
    void frame(CellPoint topleft, CellPoint bottomright) override;
    void box(CellPoint topleft, CellPoint bottomright) override;
    void poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) override;
    void circle(CellPoint centre, double r) override;
    void disc(CellPoint centre, double r) override { circle(centre, r); }  // DXF gets no fill
    void text(CellPoint at, double w, double h, std::string_view s) override;

  private:
    void items(std::initializer_list<std::string_view> lines);
    void entity(std::string_view kind);
    /// The group codes `xcode` and `xcode` + 10 with the mapped point.
    void point(int xcode, CellPoint p);

    ExportText& out_;
    DrawingSetup setup_;
    ExportMapping map_;
};

}  // namespace quorla
