// The statistics tables: layout of blocks, blank measures, and the tables of the known runs.
#include "shell/statistics.h"

#include "shell/shell_support.h"

namespace quorla::testing {
namespace {

TEST(StatisticsTable, SevenPlacesGiveBlocksOfFiveAndTwoWithBlankUndefinedMeasures) {
    Net net;
    for (char c = '1'; c <= '7'; ++c) net.pla.push_back(pla{.name = {'p', c}});
    Engine run(net);
    const std::string table = statistics_table(net, run, true, "seven.pel");
    const auto lines = split_lines(table);
    // Block 1: header, rule, 14 measures, empty; block 2 likewise; then 7 + rule + footer + rule + 7.
    ASSERT_EQ(lines.size(), 2u * 17 + 7 + 3 + 7);
    EXPECT_EQ(lines[0], "Placename        p1        p2        p3        p4        p5        ");
    EXPECT_EQ(lines[17], "Placename        p6        p7        ");
    EXPECT_EQ(lines[17 + 2].size(), 17u + 20);  // every column keeps its place
    // Before any event the distances are undefined: their columns are blank.
    EXPECT_EQ(lines[2 + 2], std::string("ArrivalDistance").append(2 + 50, ' '));
    EXPECT_EQ(lines[lines.size() - 9], " Model: seven.pel    Time: 0    Event: 0    Step: 0");
}

TEST(StatisticsTable, SumsAreWrittenAsTheWholeCounts) {
    // Counts beyond 2^24, which a Single does not hold exactly: a few seconds of a fast run.
    Net net;
    net.pla.push_back(pla{.name = "p", .throughput = 16777217, .loss = 2});
    net.tra.push_back(tra{.name = "t", .throughput = 33554433});
    Engine run(net);
    run.time = 1000;
    const auto places = split_lines(statistics_table(net, run, true, "big.pel"));
    EXPECT_EQ(places[2], "ArrivalSum       16777219  ");
    EXPECT_EQ(places[5], "ThroughputSum    16777217  ");
    EXPECT_EQ(places[9], "LossSum          2         ");
    EXPECT_EQ(places[3], "Arrival/Time     16777     ");  // the other measures as before
    const auto transitions = split_lines(statistics_table(net, run, false, "big.pel"));
    EXPECT_EQ(transitions[2], "ServiceSum       33554433  ");
    // A long run: its time and a rate that small keep their digits.
    run.time = 1500000000000000000;
    const auto later = split_lines(statistics_table(net, run, true, "big.pel"));
    EXPECT_EQ(later[3], "Arrival/Time     1.11e-11  ");  // 16777219 / 1.5e18, not 1.1e-11
    EXPECT_EQ(later[later.size() - 9].substr(0, 45), " Model: big.pel    Time: 1500000000000000000 ");
    // Nine digits still fit their column whole; more take as many digits as leave its last blank.
    net.tra[1].throughput = 123456789;
    EXPECT_EQ(split_lines(statistics_table(net, run, false, "big.pel"))[2], "ServiceSum       123456789 ");
    net.tra[1].throughput = 12345678901;
    EXPECT_EQ(split_lines(statistics_table(net, run, false, "big.pel"))[2], "ServiceSum       1.2345e10 ");
}

TEST(StatisticsTable, NoTransitionsGiveOneEmptyBlock) {
    Net net;
    Engine run(net);
    const auto lines = split_lines(statistics_table(net, run, false, "noname.pel"));
    ASSERT_EQ(lines.size(), 3u + 3 + 3 + 3);
    EXPECT_EQ(lines[0], "Transitionname   ");
    EXPECT_EQ(lines[1], std::string(79, '-'));
    EXPECT_EQ(lines[2], "");
}

TEST(ModelInfo, TheSpeedOfAFastMachineKeepsItsDigits) {
    EXPECT_EQ(speed_text(12345678), "  12345678");  // not 1e7
    EXPECT_EQ(speed_text(764675.25f), "    764675");
    EXPECT_EQ(speed_text(0), "         0");
}

}  // namespace
}  // namespace quorla::testing
