// PostScript and EPS: short procedures defined in the prologue, numbers with two decimals.
#pragma once

#include <string>

#include "export/canvas.h"
#include "export/drawingsetup.h"
#include "export/exportsink.h"

namespace quorla {

class PostScriptCanvas final : public Canvas {
  public:
    PostScriptCanvas(ExportText& out, const DrawingSetup& setup)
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
    /// The mapped point, X " " Y.
    std::string at(CellPoint p) const;
    /// A closed path through four corners, ended by the procedure `end` ("r" outline, "m" filled).
    void path4(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4, std::string_view end);
    void arc(CellPoint centre, double r, std::string_view end);

    ExportText& out_;
    DrawingSetup setup_;
    ExportMapping map_;
};

}  // namespace quorla
