#include "base/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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

TEST(XstrFull, KeepsTheDigitsWhateverTheWidth) {
    const XstrCase cases[] = {
        {3.14159265, 8, 4, "3.141"},     // what xstr gives where it keeps the digits
        {1234.56, 6, 6, "1234.56"},      // xstr: 1.23e3
        {-1234.5, 6, 6, "-1234.5"},      // xstr: -1.2e3
        {12345.6, 6, 6, "12345.6"},      // xstr: 1.23e4
        {0.000125, 6, 3, "1.25e-4"},     // xstr: 1.2e-4; shorter than 0.000125
        {0.0421, 5, 5, "0.0421"},        // xstr: 4.e-2; shorter than 4.21e-2
        {0.497, 5, 5, "0.497"},          //
        {12.75, 6, 3, "12.7"},           // still cut, not rounded
        {123456789, 5, 0, "123456789"},  // a whole number: xstr gives 1e8
        {12345678, 6, 6, "12345678"},    // the whole part is always whole
        {1.23456789e20, 6, 6, "1.23456e20"},
        {-7.25e-12, 6, 4, "-7.25e-12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xstr_full(c.x, c.w, c.d), c.text) << c.x << " " << c.w << " " << c.d;
    EXPECT_EQ(xstr_full(1234.56f, 6, 6), "1234.56");  // a Single as its shortest decimal
    // Each text reads back as the value cut, less than one unit of its d-th digit below it.
    for (int d : {3, 5, 6})
        for (double e = -12; e <= 12; ++e)
            for (double mantissa : {1.0, 1.25, 3.14159265, 9.87654321}) {
                const double v = mantissa * std::pow(10.0, e);
                const double back = std::strtod(xstr_full(v, 5, d).c_str(), nullptr);
                EXPECT_LE(back, v * (1 + 1e-12)) << v << " " << d;
                EXPECT_GT(back, v * (1 - std::pow(10.0, 1 - d))) << v << " " << d;
            }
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
