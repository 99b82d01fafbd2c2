#include "base/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorla {
namespace {

struct XstrCase {
    double x;
    int w, d;
    const char* text;
};

TEST(Xstr, WorkedExamples) {
    const XstrCase cases[] = {
        {3.14159265, 8, 4, "3.141"},
        {-0.00123456, 10, 3, "-0.00123"},
        {12345.678, 10, 3, "12345"},
        {12345.678, 5, 3, "12345"},
        {12345.678, 4, 3, "1.e4"},
        {123456789, 6, 4, "1.23e8"},
        {0.5, 5, 3, "0.5"},
        {0.0000001, 5, 3, "1e-7"},
        {0, 6, 3, "0"},
        {100, 6, 3, "100"},
        {1234.5, 6, 6, "1234.5"},
        {-1234.5, 6, 6, "-1.2e3"},
        {1.0 / 3.0, 8, 8, "3.333e-1"},
        {2.5, 1, 3, "2"},
        {99999, 3, 2, "9e4"},
        {-7.25e-12, 8, 4, "-7.2e-12"},
        {1e25, 3, 3, "e25"},
        {12.75, 8, 3, "12.7"},
    };
    for (const auto& c : cases) EXPECT_EQ(xstr(c.x, c.w, c.d), c.text) << c.x << " " << c.w << " " << c.d;
}

TEST(Xstr, SingleIsWrittenAsItsShortestDecimal) {
    EXPECT_EQ(xstr(0.7f, 8, 3), "0.7");
    EXPECT_EQ(xstr(static_cast<double>(0.7f), 8, 3), "0.699");  // the cut that the Single form avoids
    int changed = 0;
    for (int i = 1; i <= 999; ++i) {
        const float f = static_cast<float>(i) / 100.0f;
        if (xstr(f, 8, 3) != xstr(i / 100.0, 8, 3)) ++changed;
    }
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(xstr(12.75f, 8, 3), "12.7");  // still cut, not rounded
}

TEST(Xstr, NonFiniteValuesGiveShortText) {
    EXPECT_EQ(xstr(std::numeric_limits<double>::infinity(), 8, 3), "inf");
    EXPECT_EQ(xstr(-std::numeric_limits<double>::infinity(), 8, 3), "-inf");
    EXPECT_EQ(xstr(std::nan(""), 8, 3), "nan");
}

TEST(Xstr, PaddedForms) {
    EXPECT_EQ(strreal(2.5, 6, 3), "   2.5");
    EXPECT_EQ(lstrreal(2.5, 6, 3), "2.5   ");
    EXPECT_EQ(strreal(1.0, 30, 3), std::string(20, ' ') + "1");  // at most 20 blanks
    EXPECT_EQ(lstrreal(1.0, 30, 3), "1" + std::string(20, ' '));
    EXPECT_EQ(intstr(-42, 5), "  -42");
}

TEST(Numeric, RoundFakPow) {
    EXPECT_EQ(round_even(2.5), 2);
    EXPECT_EQ(round_even(3.5), 4);
    EXPECT_EQ(round_even(-2.5), -2);
    EXPECT_EQ(fak(0), 1);
    EXPECT_EQ(fak(12), 479001600);
    EXPECT_EQ(pow_real(0, 2), 1);
    EXPECT_NEAR(pow_real(2, 10), 1024, 1e-9);
}

}  // namespace
}  // namespace quorla
