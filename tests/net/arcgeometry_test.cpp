/*
 * Checks the points of an arc's arrow against values worked out by hand: pxy gets the transition's
 * centre, then the place's centre, and the direction decides which end carries the tip.
 */
#include "net/arcgeometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quorla {
namespace {

void expect_point(CellPoint p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(ArcGeometry, HorizontalInputArcEndsAtTheSquareWithItsHeadLaidBack) {
    const ArcPoints a = pxy({6, 5}, {2, 5}, ArcDirection::Input, 0.25, 0.1666);
    expect_point(a.tip, 5.75, 5);
    // The base lies one head length behind the tip, 5.75 - 0.1666 = 5.5834, and each corner 0.2 of
    // that length to the side, 0.03332.
    expect_point(a.tail, 2.25, 5);
    expect_point(a.base, 5.5834, 5);
    expect_point(a.corner1, 5.5834, 4.96668);
    expect_point(a.corner2, 5.5834, 5.03332);
}

TEST(ArcGeometry, OutputArcEndsAtThePlaceCircle) {
    const ArcPoints a = pxy({6, 5}, {2, 5}, ArcDirection::Output, 0.25, 0.1666);
    expect_point(a.tip, 2.25, 5);
    expect_point(a.tail, 5.75, 5);
    expect_point(a.base, 2.4166, 5);
    expect_point(a.corner1, 2.4166, 4.96668);
}

TEST(ArcGeometry, EqualAxesTakeTheVerticalBranchAndMeetACorner) {
    const ArcPoints a = pxy({4, 4}, {1, 1}, ArcDirection::Input, 0.25, 1.0 / 6);
    expect_point(a.tip, 3.75, 3.75);
    // At 45 degrees the circle of radius 0.25 is met equally far along both axes.
    const double c = 0.25 / std::sqrt(2.0);
    expect_point(a.tail, 1 + c, 1 + c);
}

TEST(ArcGeometry, SteepArcMeetsTheSquaresTopSideAndThePlaceCircle) {
    const ArcPoints a = pxy({4, 7}, {3, 3}, ArcDirection::Input, 0.25, 0.1666);
    // The slope is 4, so going back 0.25 in y to the square's side takes x back by 0.0625, from 4
    // to 3.9375.
    expect_point(a.tip, 3.9375, 6.75);
    expect_point(a.tail, 3 + 0.25 / std::sqrt(17.0), 3 + 1.0 / std::sqrt(17.0));
    // The head runs back along the line and is 0.4 of its length wide.
    const double dx = a.tip.x - a.base.x, dy = a.tip.y - a.base.y;
    EXPECT_NEAR(std::hypot(dx, dy), 0.1666, 1e-9);
    EXPECT_NEAR(std::hypot(a.corner1.x - a.corner2.x, a.corner1.y - a.corner2.y), 0.4 * 0.1666, 1e-9);
}

TEST(ArcGeometry, LeftwardAndUpwardArcsKeepTheirSides) {
    // Transition left of and above the place: the tip lies on the square's right and bottom sides.
    const ArcPoints left = pxy({2, 5}, {6, 5}, ArcDirection::Input, 0.25, 0.2);
    expect_point(left.tip, 2.25, 5);
    expect_point(left.tail, 5.75, 5);
    const ArcPoints up = pxy({5, 2}, {5, 8}, ArcDirection::Input, 0.25, 0.2);
    expect_point(up.tip, 5, 2.25);
    expect_point(up.base, 5, 2.45);
}

}  // namespace
}  // namespace quorla
