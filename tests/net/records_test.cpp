// Array sizing from the free memory.
#include <gtest/gtest.h>

#include "net/records.h"

namespace quorla {
namespace {

TEST(Records, SizingFromFreeMemory) {
    EXPECT_EQ(array_count(125000, false), 0u);
    EXPECT_EQ(array_count(441660, false), 1000u);
    const Capacities c = Capacities::from_count(1000);
    EXPECT_EQ(c.maxtra, 1000u);
    EXPECT_EQ(c.maxkan, 2000u);
    EXPECT_EQ(c.maxpla, 1000u);
    EXPECT_EQ(c.maxtxt, 200u);
    EXPECT_EQ(c.maxnod, 200u);
    EXPECT_EQ(c.maxgra, 200u);
    EXPECT_EQ(arraymem(c), 1000 * 69 + 2000 * 32 + 1000 * 74 + 200 * (276 + 265 + 7));
    EXPECT_FALSE(array_count(124000, false));
    EXPECT_FALSE(array_count(125000 + 3166 * 1001, false));  // N above 10000
    EXPECT_EQ(array_count(125000 + 3166 * 1000, false), 10000u);
    // The protected-mode build: segment losses, no upper range, a cut at 32000.
    EXPECT_EQ(array_count(125000 + 3166 * 1000, true), 10000u - 10000u / 885);
    EXPECT_EQ(array_count(16777216, true), 32000u);
    EXPECT_FALSE(array_count(124000, true));
}

}  // namespace
}  // namespace quorla
