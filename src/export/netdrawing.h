// The net elements of the drawing exports, built from the drawing primitives, with every size in cells.
#pragma once

#include "export/canvas.h"
#include "export/exportframe.h"
#include "net/records.h"

namespace quorla {

/// True for an element that stands on the grid (0 in either coordinate means no position yet).
constexpr bool has_position(std::uint8_t x, std::uint8_t y) { return x > 0 && y > 0; }

/// The box of every placed place, transition and comment text, with the margin.
BoundingBox drawing_box(const Net& net);

/// True when a name or comment text of the net holds a byte above 127.
bool has_high_bytes_in_texts(const Net& net);

/// Draws the net's elements on a canvas. The drawing takes every element that has a position, whatever
/// its number; an arc with an unplaced end or with both ends on one cell is left out.
class NetDrawing {
  public:
    NetDrawing(const Net& net, Canvas& canvas, bool arcwc) : net_(net), canvas_(canvas), arcwc_(arcwc) {}

    /// Place i: circle, name and one token disc when it holds tokens.
    void place(Index i);
    /// Transition i: square, the fill while it fires, name, then its input and output arcs.
    void transition(Index i);
    /// Arc k: line, end shape and, with `arcwc`, the weight label.
    void arc(Index k);
    /// Comment text i: each line ended by character 13, then its frame.
    void comment(Index i);

  private:
    void arc_list(Index first);
    void weight_label(const quorla::kan& a);

    const Net& net_;
    Canvas& canvas_;
    bool arcwc_;
};

}  // namespace quorla
