// The drawing primitives that every drawing format implements. Geometry is given in grid cells; each
// format maps it (ExportMapping) and writes its own commands.
#pragma once

#include <string_view>

#include "net/arcgeometry.h"

namespace quorla {

class Canvas {
  public:
    virtual ~Canvas() = default;

    /// What stands before the first primitive: headers, definitions, initialisation.
    virtual void prologue() = 0;
    /// What stands after the last primitive.
    virtual void epilogue() = 0;

    /// Straight line from a to b.
    virtual void line(CellPoint a, CellPoint b) = 0;
    /// Rectangle outline; topleft and bottomright as on the grid.
    virtual void frame(CellPoint topleft, CellPoint bottomright) = 0;
    /// The same rectangle filled.
    virtual void box(CellPoint topleft, CellPoint bottomright) = 0;
    /// Filled quadrilateral through the four points in order.
    virtual void poly(CellPoint p1, CellPoint p2, CellPoint p3, CellPoint p4) = 0;
    /// Circle outline.
    virtual void circle(CellPoint centre, double r) = 0;
    /// Filled circle.
    virtual void disc(CellPoint centre, double r) = 0;
    /// One line of text with its lower left corner at `at`, characters w wide and h high.
    virtual void text(CellPoint at, double w, double h, std::string_view s) = 0;
};

}  // namespace quorla
