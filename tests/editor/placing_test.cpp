// Automatic placing: it ends, keeps every position on the grid, leaves the statistics alone and
// draws a ring whose neighbours stand close together.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "editor/placing.h"
#include "net/edits.h"

namespace quorla {
namespace {

/// A ring of n places and n transitions: p_i -> t_i -> p_{i+1}, none placed.
Net ring(Index n) {
    Net net;
    for (Index i = 1; i <= n; ++i) {
        (void)addpla(net, 0, 0);
        (void)addtra(net, 0, 0);
    }
    for (Index i = 1; i <= n; ++i) {
        (void)addkan(net, i, i, false);
        (void)addkan(net, i % n + 1, i, true);
    }
    recount_placed(net);
    return net;
}

void expect_on_grid(const Net& net) {
    for (Index p = 1; p <= net.npla(); ++p) {
        EXPECT_GE(net.pla[p].x, 1);
        EXPECT_LE(net.pla[p].x, 100);
        EXPECT_GE(net.pla[p].y, 1);
        EXPECT_LE(net.pla[p].y, 100);
    }
    for (Index t = 1; t <= net.ntra(); ++t) {
        EXPECT_GE(net.tra[t].x, 1);
        EXPECT_LE(net.tra[t].x, 100);
    }
}

/// No two elements share a cell.
void expect_distinct(const Net& net) {
    std::vector<int> seen(101 * 101, 0);
    for (Index p = 1; p <= net.npla(); ++p) ++seen[net.pla[p].y * 101 + net.pla[p].x];
    for (Index t = 1; t <= net.ntra(); ++t) ++seen[net.tra[t].y * 101 + net.tra[t].x];
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](int n) { return n > 1; }), 0);
}

TEST(Placing, ARingIsPlacedCompactlyOnTheGridAndStartsAtTheFirstCell) {
    Net net = ring(6);
    net.pla[3].throughput = 17;  // statistics stay as they are
    const PlacingResult r = place_net(net, PlacingOptions{}, nullptr, nullptr);
    expect_on_grid(net);
    expect_distinct(net);
    EXPECT_EQ(net.pla[3].throughput, 17);
    EXPECT_GE(r.passes, 4);  // the first cycle always runs into a second
    int minx = 100, miny = 100;
    double length = 0;
    for (Index p = 1; p <= net.npla(); ++p)
        minx = std::min<int>(minx, net.pla[p].x), miny = std::min<int>(miny, net.pla[p].y);
    for (Index t = 1; t <= net.ntra(); ++t)
        minx = std::min<int>(minx, net.tra[t].x), miny = std::min<int>(miny, net.tra[t].y);
    EXPECT_EQ(minx, 1);
    EXPECT_EQ(miny, 1);
    for (Index a = 1; a <= net.nkan(); ++a) {
        const pla& p = net.pla[net.kan[a].platzzeiger];
        const tra& t = net.tra[net.kan[a].transzeiger];
        length += std::hypot(double(p.x) - t.x, double(p.y) - t.y);
    }
    // Twelve arcs between neighbours: far shorter than elements scattered over the grid.
    EXPECT_LT(length / net.nkan(), 3.0);
}

TEST(Placing, OnlyTheUnplacedMoveWithNew) {
    Net net = ring(3);
    net.pla[1].x = 10, net.pla[1].y = 10;
    net.tra[2].x = 20, net.tra[2].y = 5;
    place_net(net, PlacingOptions{}, nullptr, nullptr);
    // The placed ones keep their distance to each other; the layout was only shifted.
    EXPECT_EQ(net.tra[2].x - net.pla[1].x, 10);
    EXPECT_EQ(net.tra[2].y - net.pla[1].y, -5);
    expect_on_grid(net);
}

TEST(Placing, AnElementWithOneCoordinateOnlyIsPlacedOnTheGrid) {
    // A model line may give a column without a row, or a row without a column.
    Net net = ring(3);
    net.pla[1].x = 5;
    net.tra[2].y = 7;
    net.pla[3].x = 100;
    place_net(net, PlacingOptions{}, nullptr, nullptr);
    expect_on_grid(net);
    for (Index t = 1; t <= net.ntra(); ++t) EXPECT_GE(net.tra[t].y, 1);
    expect_distinct(net);
}

TEST(Placing, AFullGridEndsAndWhatFindsNoCellStaysUnplaced) {
    Net net;
    net.capacity = Capacities::from_count(20000);
    for (int y = 1; y <= 100; ++y)
        for (int x = 1; x <= 100; ++x) (void)addpla(net, std::uint8_t(x), std::uint8_t(y));
    (void)addtra(net, 0, 0);
    (void)addkan(net, 1, 1, false);
    place_net(net, PlacingOptions{}, nullptr, nullptr);
    EXPECT_EQ(net.tra[1].x, 0);
    EXPECT_EQ(net.pla[1].x, 1);
}

TEST(Placing, StartLayoutsKeepPositionsOnTheGrid) {
    for (std::uint8_t start : {0, 1, 2}) {
        Net net = ring(500);  // the pattern of 1000 elements reaches beyond row 100
        place_net(net, PlacingOptions{true, start, 200}, nullptr, nullptr);
        expect_on_grid(net);
        expect_distinct(net);
    }
}

TEST(Placing, EveryElementFindsAFreeCellWhileTheGridHasOne) {
    // 2000 elements without a position, the most the small build holds: the walks of the later
    // ones circle through occupied cells round the grid's border.
    for (const bool all : {false, true}) {
        Net net = ring(1000);
        place_net(net, PlacingOptions{all, 2, 200}, nullptr, nullptr);
        expect_on_grid(net);
        expect_distinct(net);
        recount_placed(net);
        EXPECT_EQ(net.netnpla, 1000u);
        EXPECT_EQ(net.netntra, 1000u);
    }
}

}  // namespace
}  // namespace quorla
