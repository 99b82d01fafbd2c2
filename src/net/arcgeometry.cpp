/*
 * Derives an arc's points from one vector, which runs from the place to the transition. The
 * transition's end is cut at a square, the place's at a circle, and the direction decides which
 * cut is the tip.
 */
#include "net/arcgeometry.h"

#include <cmath>

namespace quorla {
namespace {

/// Offset from the transition's centre to the edge of its square, along the dominant axis of (dx, dy).
CellPoint square_offset(double dx, double dy, double r) {
    // The larger component becomes r with its sign kept and the other shrinks in proportion: (4,
    // -2) with r = 0.5 gives (0.5, -0.25).
    if (std::fabs(dy) < std::fabs(dx)) return {r * std::fabs(dx) / dx, r * dy / std::fabs(dx)};
    return {r * dx / std::fabs(dy), r * std::fabs(dy) / dy};  // also when |dx| = |dy|
}

}  // namespace

ArcPoints pxy(CellPoint transition, CellPoint place, ArcDirection dir, double r, double h) {
    const double dx = transition.x - place.x;
    const double dy = transition.y - place.y;
    const CellPoint square = square_offset(dx, dy, r);
    const double length = std::sqrt(dx * dx + dy * dy);
    const CellPoint circle{r * dx / length, r * dy / length};
    const CellPoint head{h * dx / length, h * dy / length};

    const CellPoint at_transition{transition.x - square.x, transition.y - square.y};
    const CellPoint at_place{place.x + circle.x, place.y + circle.y};
    ArcPoints a;
    if (dir == ArcDirection::Input) {
        a.tip = at_transition;
        a.tail = at_place;
        a.base = {a.tip.x - head.x, a.tip.y - head.y};
    } else {
        a.tip = at_place;
        a.tail = at_transition;
        a.base = {a.tip.x + head.x, a.tip.y + head.y};
    }
    // (head.y, -head.x) is the head vector turned by a right angle, so the corners lie 0.2 h to
    // either side of the line.
    a.corner1 = {a.base.x + 0.2 * head.y, a.base.y - 0.2 * head.x};
    a.corner2 = {a.base.x - 0.2 * head.y, a.base.y + 0.2 * head.x};
    return a;
}

}  // namespace quorla
