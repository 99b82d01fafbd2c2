#include "toolkit/textout.h"

#include "toolkit_fixture.h"

namespace quorla {
namespace {

using TextOutTest = ToolkitTest;

TEST_F(TextOutTest, ClockTexts) {
    EXPECT_EQ(datestr(CivilTime{2026, 3, 2, 1, 0, 0, 0, 0}), "Monday,  2.3.2026    ");
    EXPECT_EQ(datestr(CivilTime{2026, 12, 24, 4, 0, 0, 0, 0}), "Thuresday, 24.12.2026");
    host.start_time = {2026, 3, 5, 4, 9, 5, 0, 0};
    EXPECT_EQ(timestr(tk), " 9:05");
}

TEST_F(TextOutTest, HotLettersAreUnderlinedAndShownInLowerCase) {
    tk.screen.set_full_viewport();
    tk.screen.set_fill_style(FillPattern::Solid, 7);
    tk.screen.bar(0, 0, 639, 479);
    // The underscore of the 8 x 8 font lies on the character's last row; one pixel lower it shows below.
    const auto underlined = [&](int x, int y) { return count(x, y + 8, x + 7, y + 8, 0) > 0; };
    hotstr(tk, 100, 100, "saVe", 0);
    EXPECT_FALSE(underlined(100, 100));
    EXPECT_TRUE(underlined(116, 100));
    hotstr(tk, 100, 120, "Run fast", 0);
    EXPECT_TRUE(underlined(100, 120));
    EXPECT_FALSE(underlined(108, 120));
    EXPECT_TRUE(hot_match("saVe", 'v'));
    EXPECT_FALSE(hot_match("saVe", 's'));
    EXPECT_TRUE(hot_match("Run fast", ' '));
    // A separator is two lines; an empty label draws nothing.
    hotstr(tk, 100, 150, std::string(1, separator_code) + "---", 0);
    EXPECT_EQ(count(94, 154, 138, 154, tk.colours.cedge2), 45);
    EXPECT_EQ(count(94, 155, 138, 155, tk.colours.cedge1), 45);
    const auto before = pixels();
    hotstr(tk, 100, 200, "", 0);
    EXPECT_EQ(pixels(), before);
}

TEST_F(TextOutTest, NumbersWithTheirBackgroundBar) {
    tk.screen.set_full_viewport();
    tk.screen.clear_viewport();
    outreal(tk, 10, 10, 3.14159265, 8, 4, 15, 1);
    EXPECT_EQ(count(10, 10, 73, 17, 1) + count(10, 10, 73, 17, 15), 64 * 8);  // a bar of 8 characters
    EXPECT_EQ(count(74, 10, 80, 17, 1), 0);
    tk.screen.set_text_style(Font::Small, TextDirection::Horizontal, 0);
    outint(tk, 10, 40, 42, 3, 15, 2);
    EXPECT_EQ(count(10, 43, 33, 51, 2) + count(10, 43, 33, 51, 15), 24 * 9);  // three pixels lower
}

}  // namespace
}  // namespace quorla
