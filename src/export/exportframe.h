// The bounding box of a drawing, its scale into the 10000-unit square, and the mapping of cell
// positions to output coordinates.
#pragma once

#include <cstdint>
#include <string_view>

#include "export/exportformat.h"
#include "net/arcgeometry.h"

namespace quorla {

/// Box of the drawing in grid cells, margin included. Wide integers: a long comment line in a large
/// size reaches far beyond the grid.
struct BoundingBox {
    std::int64_t minx = 0;
    std::int64_t maxx = 0;
    std::int64_t miny = 0;
    std::int64_t maxy = 0;
};

/// Collects the box from element positions, then adds the margin.
class BoxBuilder {
  public:
    /// Widens the box to hold the cell (x, y).
    void widen(std::int64_t x, std::int64_t y);
    /// Widens the box by a comment text at (x, y): its anchor, the lines ended by character 13 in the
    /// given size (hundredths of a cell), and its frame when it has one.
    void widen_comment(std::int64_t x, std::int64_t y, std::string_view comment, int size, bool framed,
                       double framex, double framey);
    /// The box with its 2-cell margin; an empty drawing gives -2..2 in both axes.
    BoundingBox finish() const;

  private:
    void widen_right(double w);
    void widen_down(double h);

    std::int64_t minx_ = INT64_MAX;
    std::int64_t maxx_ = 0;
    std::int64_t miny_ = INT64_MAX;
    std::int64_t maxy_ = 0;
};

/// Output units per cell and the offsets that centre the drawing along its shorter axis.
struct Scaling {
    double expscale = 1;  ///< output units per grid cell
    double xshift = 0;    ///< centring offset across, in output units
    double yshift = 0;    ///< centring offset up, in output units
};

/// The longer axis of the box spans 10000 units; the other is weighted by 23.5/19.8 and centred.
Scaling fit_scale(const BoundingBox& box);

/// Cell positions to output coordinates; y grows upwards in every output.
struct ExportMapping {
    BoundingBox box;
    double scale = 1;  ///< 1 for DXF (cells), `expscale` for the others

    double x(double cx) const { return (cx - static_cast<double>(box.minx)) * scale; }
    double y(double cy) const { return (static_cast<double>(box.maxy) - cy) * scale; }
    double length(double cells) const { return cells * scale; }
};

/// The mapping of a format: DXF stays in cells, the others are scaled.
ExportMapping mapping_for(ExportFormat format, const BoundingBox& box, const Scaling& scaling);

}  // namespace quorla
