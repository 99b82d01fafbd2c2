/*
 * Checks the conversion between code page 437 and Unicode in both directions, then the shapes of
 * the two fonts that are indexed by the same codes. The bitmap font is read as eight row bytes per
 * glyph, through ink for one pixel and ink_rows for a range of rows. The stroke font is read as a
 * path of pen points, which bounds reduces to the rectangle around them. Mostly the tests state
 * rules a glyph must keep, such as blank columns, heights and joining edges, so a shape may be
 * redrawn within them. They share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "base/cp437.h"
#include "platform/fonts.h"

namespace quorla {
namespace {

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
    // Code 0 is left out because 0 is also the answer for a character without a code. Passing for
    // all the others means that no two codes share a Unicode value.
    for (int code = 1; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        EXPECT_EQ(cp437_from_unicode(unicode_from_cp437(c)), c) << "code " << code;
    }
    EXPECT_EQ(unicode_from_cp437(0), U'\0');
}

// Fixed pairs are needed besides the round trip, which would still pass if two entries of the
// table were swapped.
TEST(Cp437, KnownCharactersOfTheTable) {
    struct Case {
        std::uint8_t code;
        char32_t unicode;
    };
    // Values from the published code page 437 table.
    const Case cases[] = {{0x01, 0x263A}, {0x10, 0x25BA}, {0x11, 0x25C4}, {0x19, 0x2193}, {0x1E, 0x25B2},
                          {0x41, U'A'},   {0x7F, 0x2302}, {0x80, 0x00C7}, {0x84, 0x00E4}, {0x9E, 0x20A7},
                          {0xA8, 0x00BF}, {0xB3, 0x2502}, {0xBA, 0x2551}, {0xC4, 0x2500}, {0xCE, 0x256C},
                          {0xDD, 0x258C}, {0xE1, 0x00DF}, {0xE6, 0x00B5}, {0xF8, 0x00B0}, {0xFD, 0x00B2},
                          {0xFE, 0x25A0}, {0xFF, 0x00A0}};
    for (const Case& c : cases) {
        EXPECT_EQ(unicode_from_cp437(c.code), c.unicode) << "code " << int(c.code);
        EXPECT_EQ(cp437_from_unicode(c.unicode), c.code) << "code " << int(c.code);
    }
}

TEST(Cp437, ControlCharactersLookAlikesAndStrangers) {
    EXPECT_EQ(cp437_from_unicode(U'\r'), 13);
    EXPECT_EQ(cp437_from_unicode(U'\x1b'), 27);
    // Look-alikes work one way only: 0x03BC and 0x00B5 both give 230, but 230 turns back into
    // 0x00B5.
    EXPECT_EQ(cp437_from_unicode(0x03BC), 230);  // Greek mu looks like the micro sign
    EXPECT_EQ(cp437_from_unicode(0x03B2), 225);  // beta like sharp s
    EXPECT_EQ(cp437_from_unicode(0x20AC), 0);    // the euro sign has no code
    EXPECT_EQ(cp437_from_unicode(0x00C0), 0);    // nor has A grave
    EXPECT_EQ(cp437_from_unicode(0x10FFFF), 0);
    // This lies far above 0x10FFFF, the last Unicode value, and must give 0 like any other
    // stranger.
    EXPECT_EQ(cp437_from_unicode(0xFFFFFFFF), 0);
}

bool ink(std::uint8_t code, int row, int col) { return glyph8x8(code)[row] & (0x80 >> col); }

int ink_rows(std::uint8_t code, int first, int last) {
    int n = 0;
    // The comparison binds tighter than +=, so each row with ink adds 1, however many pixels it
    // has. Both ends of the range count: 0 to 7 is the whole cell.
    for (int r = first; r <= last; ++r) n += glyph8x8(code)[r] != 0;
    return n;
}

TEST(Font8x8, PrintableAsciiHasInkAndABlankRightColumn) {
    EXPECT_EQ(ink_rows(' ', 0, 7), 0);
    for (int code = 33; code <= 126; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        EXPECT_GT(ink_rows(c, 0, 7), 0) << "code " << code;
        // Cells are set side by side with no gap, so the blank column 7 is what separates two
        // letters. The underscore is exempt and may fill the full width.
        if (code != '_') {
            for (int r = 0; r < 8; ++r) EXPECT_FALSE(ink(c, r, 7)) << "code " << code << " row " << r;
        }
    }
}

TEST(Font8x8, CapitalsStandSevenRowsAndDescendersReachTheLastRow) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        // Ink in rows 0 and 6 with row 7 empty makes a height of seven; the rows between are not
        // looked at.
        EXPECT_NE(glyph8x8(code)[0], 0) << c;
        EXPECT_NE(glyph8x8(code)[6], 0) << c;
        EXPECT_EQ(glyph8x8(code)[7], 0) << c;
    }
    for (char c : std::string_view("gjpqy")) EXPECT_NE(glyph8x8(static_cast<std::uint8_t>(c))[7], 0) << c;
    // Small letters with neither ascender nor descender: the top two rows and the last one stay
    // empty.
    for (char c : std::string_view("acemnorsuvwxz")) {
        EXPECT_EQ(ink_rows(static_cast<std::uint8_t>(c), 0, 1), 0) << c;
        EXPECT_EQ(glyph8x8(static_cast<std::uint8_t>(c))[7], 0) << c;
    }
}

TEST(Font8x8, SymbolsAndLettersOfTheCodePageHaveInk) {
    // Arrows and triangles of the buttons, bars of the run buttons, box drawing, blocks, letters.
    for (int code : {1, 2, 3, 4, 5, 6, 16, 17, 18, 24, 25, 26, 27, 30, 31, 127}) {
        EXPECT_GT(ink_rows(static_cast<std::uint8_t>(code), 0, 7), 0) << "code " << code;
    }
    // The loop stops at 254 because 255 is the no-break space, which must be blank like code 0.
    for (int code = 128; code <= 254; ++code) {
        EXPECT_GT(ink_rows(static_cast<std::uint8_t>(code), 0, 7), 0) << "code " << code;
    }
    EXPECT_EQ(ink_rows(0, 0, 7), 0);
    EXPECT_EQ(ink_rows(255, 0, 7), 0);
}

TEST(Font8x8, BoxDrawingMeetsTheCellEdges) {
    // Lines must join from cell to cell: horizontals reach both side columns on one row,
    // verticals reach the top and bottom rows in one column.
    EXPECT_EQ(glyph8x8(0xC4)[3], 0xFF);  // single horizontal
    EXPECT_EQ(glyph8x8(0xCD)[2], 0xFF);  // double horizontal
    EXPECT_EQ(glyph8x8(0xCD)[4], 0xFF);
    for (int r = 0; r < 8; ++r) {
        EXPECT_TRUE(ink(0xB3, r, 3)) << r;                     // single vertical
        // The double vertical uses columns 2 and 5, on either side of the single line's column 3.
        EXPECT_TRUE(ink(0xBA, r, 2) && ink(0xBA, r, 5)) << r;  // double vertical
        EXPECT_TRUE(ink(0xC5, r, 3)) << r;                     // single cross
    }
    EXPECT_EQ(glyph8x8(0xC5)[3], 0xFF);
    // The parentheses around the array keep the macro from taking its commas as separators between
    // arguments.
    EXPECT_EQ(glyph8x8(0xDB), (std::array<std::uint8_t, 8>{255, 255, 255, 255, 255, 255, 255, 255}));
    // A corner reaches exactly its two edges: the top left corner goes right and down.
    EXPECT_TRUE(ink(0xDA, 3, 7) && ink(0xDA, 7, 3));
    // Row 3 and column 3 are those of the single lines, so the corner must have no ink where they
    // would leave to the left or upwards.
    EXPECT_FALSE(ink(0xDA, 3, 0) || ink(0xDA, 0, 3));
    EXPECT_TRUE(ink(0xC9, 2, 7) && ink(0xC9, 7, 2));
    EXPECT_FALSE(ink(0xC9, 2, 0) || ink(0xC9, 0, 2));
}

struct Box {
    // The box starts inside out so that the first point replaces all four values. A glyph without
    // points keeps 99 and -99, so callers must deal with empty paths themselves.
    int x1 = 99, y1 = 99, x2 = -99, y2 = -99;
};

Box bounds(std::uint8_t code) {
    Box b;
    for (const StrokePoint& p : stroke_glyph(code).path) {
        b.x1 = std::min<int>(b.x1, p.x), b.x2 = std::max<int>(b.x2, p.x);
        b.y1 = std::min<int>(b.y1, p.y), b.y2 = std::max<int>(b.y2, p.y);
    }
    return b;
}

TEST(StrokeFont, EveryGlyphHasTheSixPixelPitchAndStaysInItsCell) {
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<std::uint8_t>(code);
        const StrokeGlyph& g = stroke_glyph(c);
        EXPECT_EQ(g.advance, 24) << "code " << code;
        // Blank glyphs need only the advance. Going on would call front() on an empty path and
        // measure an inside-out box.
        if (g.path.empty()) continue;
        // Text drawing joins each pen-down point to the one before, and the first point has none.
        EXPECT_FALSE(g.path.front().pen_down) << "code " << code;
        const Box b = bounds(c);
        EXPECT_GE(b.x1, 0) << "code " << code;
        EXPECT_LE(b.x2, 20) << "code " << code;  // one pixel at least between characters
        EXPECT_GE(b.y1, 0) << "code " << code;
        EXPECT_LT(b.y2, stroke_cell_height) << "code " << code;
    }
}

TEST(StrokeFont, PrintableAsciiAndTheLabelsSymbolsHaveStrokes) {
    EXPECT_TRUE(stroke_glyph(' ').path.empty());
    for (int code = 33; code <= 126; ++code) {
        // Two points are the least that leave a mark: one to move to and one to draw to.
        EXPECT_GE(stroke_glyph(static_cast<std::uint8_t>(code)).path.size(), 2u) << "code " << code;
    }
    EXPECT_FALSE(stroke_glyph(253).path.empty());  // superscript two of "chi2fit"
    EXPECT_FALSE(stroke_glyph(230).path.empty());  // micro sign of a parameter name
}

TEST(StrokeFont, CapitalsAndDigitsSpanUnits12To36AndLowerCaseHasItsOwnHeights) {
    for (std::string_view set :
         {std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string_view("0123456789")}) {
        for (char c : set) {
            const Box b = bounds(static_cast<std::uint8_t>(c));
            // y grows downwards and 4 units make a pixel, so capitals run from pixel 3 to pixel 9
            // of the cell. The bounds must be met exactly, so a round letter may not overshoot.
            EXPECT_EQ(b.y1, 12) << c;
            EXPECT_EQ(b.y2, 36) << c;
        }
    }
    for (char c : std::string_view("acemnorsuvwxz")) {
        const Box b = bounds(static_cast<std::uint8_t>(c));
        // Small letters share the baseline at 36 but start 4 units, one pixel, below the top of
        // the capitals.
        EXPECT_EQ(b.y1, 16) << c;
        EXPECT_EQ(b.y2, 36) << c;
    }
    // Descenders end 8 units, two pixels, below the baseline.
    for (char c : std::string_view("gjpqy")) EXPECT_EQ(bounds(static_cast<std::uint8_t>(c)).y2, 44) << c;
    for (char c : std::string_view("bdhkl")) EXPECT_EQ(bounds(static_cast<std::uint8_t>(c)).y1, 12) << c;
}

TEST(StrokeFont, AccentedLettersAreTheirBaseLetterWithAMarkAbove) {
    struct Case {
        std::uint8_t code;
        char base;
    };
    const Case cases[] = {{0x82, 'e'}, {0x81, 'u'}, {0x94, 'o'}, {0x8E, 'A'}, {0x99, 'O'}, {0xA4, 'n'}};
    for (const Case& c : cases) {
        const auto& base = stroke_glyph(static_cast<std::uint8_t>(c.base)).path;
        const auto& letter = stroke_glyph(c.code).path;
        // This has to stop the test on failure, because the loop below indexes letter up to the
        // size of base.
        ASSERT_GT(letter.size(), base.size()) << int(c.code);
        // The base letter's points must come first and in the same order, with the mark's points
        // after them. Only positions are compared, not the pen state.
        for (std::size_t i = 0; i < base.size(); ++i) {
            EXPECT_TRUE(letter[i].x == base[i].x && letter[i].y == base[i].y)
                << int(c.code) << " point " << i;
        }
        // A smaller y is higher up, so the mark must rise above the top of the base letter.
        EXPECT_LT(bounds(c.code).y1, bounds(static_cast<std::uint8_t>(c.base)).y1) << int(c.code);
    }
}

}  // namespace
}  // namespace quorla
