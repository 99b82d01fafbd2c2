// Where an arc's line starts and ends and where its head lies, the same for the screen and the exports.
#pragma once

namespace quorla {

/// A position in cell numbers: (x, y) is the same place on the grid as an element standing at (x, y).
struct CellPoint {
    double x = 0;
    double y = 0;
};

/// Direction of an arc: `kan.richtung` shr 4.
enum class ArcDirection : unsigned char {
    Input = 0,   ///< place to transition: the tip lies at the transition
    Output = 1,  ///< transition to place: the tip lies at the place
};

/// The points of one arc.
struct ArcPoints {
    CellPoint tip;      ///< where the line meets the target element
    CellPoint tail;     ///< where the line meets the source element
    CellPoint base;     ///< on the line, one head length back from the tip
    CellPoint corner1;  ///< head corner on one side of the base point
    CellPoint corner2;  ///< head corner on the other side
};

/// The arc between a transition and a place standing at different positions: the line is cut at the
/// transition's square of half side r and at the place's circle of radius r, and a head of length h
/// (0.4 h wide) is laid back from the tip. The two positions must differ; callers test that first.
ArcPoints pxy(CellPoint transition, CellPoint place, ArcDirection dir, double r, double h);

}  // namespace quorla
