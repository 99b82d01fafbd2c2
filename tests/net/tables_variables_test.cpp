// Custom distribution tables (the file form and the three modes) and experiment variables.
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "net/customtable.h"
#include "net/modelwriter.h"
#include "net/trace_support.h"
#include "net/variables.h"

namespace quorla::testing {
namespace {

CustomTable table_of(std::string_view text) {
    auto points = parse_table(text);
    EXPECT_TRUE(points);
    return CustomTable{"t", points.value_or(std::vector<TablePoint>{})};
}

TEST(CustomTable, FileForm) {
    const CustomTable t = table_of("heading\n  2.5     0.25\n2.5 x\nx 2.5\n\n-1e1 2\n");
    ASSERT_EQ(t.points.size(), 3u);
    EXPECT_EQ(t.points[0].x, 2.5f);
    EXPECT_EQ(t.points[0].c, 0.25f);
    EXPECT_EQ(t.points[1].c, 1.25f);  // a weight that is not a number counts 1
    EXPECT_EQ(t.points[2].x, -10.0f);
    EXPECT_EQ(t.points[2].c, 3.25f);
    std::string big;
    for (int i = 0; i < 21; ++i) big += "1\n";
    EXPECT_FALSE(parse_table(big));
    // Beyond the range of a Single every sample would be 0: such tables are refused.
    for (const char* beyond : {"1\n1e39\n", "-1e39\n2\n", "1 1e39\n2\n", "1 3e38\n2 3e38\n3\n"})
        EXPECT_FALSE(parse_table(beyond)) << beyond;
    EXPECT_TRUE(parse_table("1 3e38\n2 -3e38\n3e38\n"));
}

/// How often each sample comes out of n draws.
std::map<double, int> histogram(const CustomTable& t, float p1, float p2, float mode, int n) {
    Random rng;
    rng.saat = 77;
    std::uint32_t seqnr = 0;
    std::map<double, int> counts;
    for (int i = 0; i < n; ++i) ++counts[customdist(t, p1, p2, mode, rng, seqnr)];
    return counts;
}

TEST(CustomTable, Modes) {
    const CustomTable t = table_of("1\n2\n3\n");
    const auto continuous = histogram(t, 0, 0, 0, 30000);  // classes 1-2 and 2-3
    ASSERT_EQ(continuous.size(), 2u);
    EXPECT_NEAR(continuous.at(1) / 30000.0, 0.5, 0.02);
    const auto discrete = histogram(t, 0, 0, 1, 30000);
    ASSERT_EQ(discrete.size(), 3u);
    EXPECT_NEAR(discrete.at(3) / 30000.0, 1 / 3.0, 0.02);
    Random rng;
    std::uint32_t seqnr = 0;
    std::vector<double> sequence;
    for (int i = 0; i < 5; ++i) sequence.push_back(customdist(t, 0, 0, 2, rng, seqnr));
    EXPECT_EQ(sequence, (std::vector<double>{1, 2, 3, 1, 2}));
    // One counter serves every table: a table of 5 points goes on from position 3.
    const CustomTable five = table_of("10\n20\n30\n40\n50\n");
    EXPECT_EQ(customdist(five, 0, 0, 2, rng, seqnr), 30);
    // Stretched onto 0..100, a table from 10 to 20 maps 15 to 50.
    const auto stretched = histogram(table_of("10\n15\n20\n"), 0, 100, 1, 3000);
    EXPECT_EQ(stretched.begin()->first, 0);
    EXPECT_EQ(std::next(stretched.begin())->first, 50);
    EXPECT_EQ(stretched.rbegin()->first, 100);
    // A class of weight 0 is never drawn.
    const auto weighted = histogram(table_of("0 0.5\n10 0.5\n20 0\n30 0\n"), 0, 0, 0, 3000);
    EXPECT_LT(weighted.rbegin()->first, 20);
}

TEST(CustomTable, DegenerateTables) {
    Random rng;
    std::uint32_t seqnr = 0;
    EXPECT_EQ(customdist(table_of("7\n"), 0, 0, 0, rng, seqnr), 7);
    EXPECT_EQ(customdist(table_of("7\n7\n"), 3, 9, 1, rng, seqnr), 3);
    EXPECT_EQ(customdist(table_of("1 0\n2 0\n3 0\n"), 0, 0, 1, rng, seqnr) >= 1, true);
    EXPECT_EQ(customdist(table_of("1\n2\n"), 0, 0, 5, rng, seqnr), 0);
    EXPECT_EQ(customdist(CustomTable{}, 0, 0, 2, rng, seqnr), 0);
}

TEST(Variables, DeclaringAndReleasing) {
    Net net = read_net("p A 1 f\np B 1 f\np C 1 f\nt a e(1)\nv A k(x) 0\nv B k(x) 0\n");
    EXPECT_EQ(net.varx.kind, 7);  // the arcs' first weight parameter
    std::string field = "x";
    varionew(net, field, 1, 3);  // a capacity: X changes its kind, the arcs are released
    EXPECT_EQ(field, "1");
    EXPECT_EQ(net.varx.kind, 1);
    EXPECT_EQ(net.varx.element, std::vector<Index>{3});
    EXPECT_EQ(varioold(net, 7, 1), nullptr);
    EXPECT_STREQ(varioold(net, 1, 3), "x");
    field = "x";
    varionew(net, field, 1, 3);  // declared twice, listed once
    EXPECT_EQ(net.varx.element.size(), 1u);
    field = "y";
    varionew(net, field, 1, 3);  // moves from X to Y
    EXPECT_TRUE(net.varx.element.empty());
    EXPECT_STREQ(varioold(net, 1, 3), "y");
    field = "5";
    varionew(net, field, 1, 3);
    EXPECT_TRUE(net.vary.element.empty());
}

TEST(Variables, StoringValues) {
    Net net = read_net("p A 1 f\nm 0 1\nt a e(1)\nv A k(1) 0\n");
    vario(net, 13, 42, 99.6f);
    EXPECT_EQ(net.settle, 100);
    vario(net, 11, 1, 3.9f);
    EXPECT_EQ(net.tra[1].priority, 3);
    vario(net, 1, 1, 7.8f);
    EXPECT_EQ(net.pla[1].kapazitaet, 7u);
    vario(net, 2, 1, 4.2f);
    EXPECT_EQ(net.clu[1].size, 4u);
    vario(net, 9, 1, 2.5f);
    EXPECT_EQ(net.kan[1].parameter3, 2.5f);
    vario(net, 1, 9, 5);  // an element that is not there changes nothing
    vario(net, 1, 1, -3);
    EXPECT_EQ(net.pla[1].kapazitaet, 0u);
    // A value that is not finite is not stored: a model file could not hold it.
    vario(net, 7, 1, std::numeric_limits<float>::infinity());
    vario(net, 12, 1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(net.kan[1].parameter1, 1.0f);
    EXPECT_EQ(net.tra[1].probability, 1.0f);
}

TEST(Variables, ASettlingTimeStoredIsOneThatTheModelFileReadsBack) {
    // An experiment over the settling time up to 1e19, then X declared as a capacity: the
    // settling time is no longer bound, and the next save writes its number.
    Net net = read_net("s x\np A 1 r\nm 0 1\nt a k(1)\nv A k(1) 0\n");
    vario(net, 13, 0, 1e19f);
    std::string field = "x";
    varionew(net, field, 1, 1);
    ASSERT_EQ(net.varx.kind, 1);
    EXPECT_GT(double(net.settle), 9.1e18);  // as long as a model file can hold
    const Net back = read_net(write_model(net));
    EXPECT_EQ(back.settle, net.settle);
}

TEST(Variables, AStartMarkingStoredKeepsItsPlaceWithinWhatAModelFileReadsBack) {
    // Two start clusters of one place on X: each takes the value as far as the place's start
    // marking stays within 65535 in all; a save after X is declared elsewhere reads back.
    Net net = read_net("p A 65535 r\nm 1 x 2 x\np B 1 r\nm 1 7\nt a k(1)\nv A k(1) 0\n");
    ASSERT_EQ(net.varx.element.size(), 2u);
    for (const Index c : net.varx.element) vario(net, 2, c, 40000);
    EXPECT_EQ(net.clu[1].size + net.clu[2].size, 65535u);
    vario(net, 2, 3, 40000);  // B alone
    EXPECT_EQ(net.clu[3].size, 40000u);
    std::string field = "x";
    varionew(net, field, 1, 2);
    const Net back = read_net(write_model(net));
    EXPECT_EQ(back.clu.size(), net.clu.size());
}

}  // namespace
}  // namespace quorla::testing
