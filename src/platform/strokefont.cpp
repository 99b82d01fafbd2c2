/*
 * Turns short text paths into the stroke glyphs of a small line font, with entries for the 256
 * codes of code page 437. The tables hold the outlines as text, and a compile-time pass parses
 * every one, so a misspelt path stops the build and not the program. At the first request for a
 * glyph, a single table parses the same text again and stores the points of all glyphs one after
 * another in a shared vector. Accented letters have no outline of their own: they are put together
 * from a base letter and a mark. Each glyph is then a view into that vector, which must therefore
 * stay unchanged once the table is built.
 */
#include "platform/fonts.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace quorla {
namespace {

// Paths in font units: points "x,y" joined by line segments, '|' lifts the pen. Capitals stand from
// y 12 to the base line at 36, lower case from 16, ascenders reach 12 and descenders 44. Main points lie on
// the 4-unit pixel grid, so that scale 1 draws each glyph as a clean 5 x 7 pattern.
struct PathSource {
    // Index into the 256-entry tables, so the order of the rows does not matter.
    std::uint8_t code;
    // A view of a string literal, which lives as long as the program; nothing needs to own or free
    // it.
    std::string_view path;
};

// One row for each code from 33 to 126. The blank, 32, has none and so gets an empty glyph. Dots
// are closed squares two units wide, off the 4-unit grid: "7,35 9,35 9,37 7,37 7,35" runs around
// the grid point 8,36 and repeats its first point to close the outline.
constexpr PathSource ascii_paths[] = {
    {'!', "8,12 8,28 | 7,35 9,35 9,37 7,37 7,35"},
    {'"', "4,12 4,16 | 12,12 12,16"},
    {'#', "4,14 4,34 | 12,14 12,34 | 0,20 16,20 | 0,28 16,28"},
    {'$', "16,16 4,16 0,20 4,24 12,24 16,28 12,32 0,32 | 8,12 8,36"},
    {'%', "0,36 16,12 | 0,12 4,12 4,16 0,16 0,12 | 12,32 16,32 16,36 12,36 12,32"},
    {'&', "16,36 4,20 4,16 8,12 12,16 12,20 0,28 0,32 4,36 8,36 16,28"},
    {'\'', "8,12 8,18"},
    {'(', "12,12 8,16 8,32 12,36"},
    {')', "4,12 8,16 8,32 4,36"},
    {'*', "8,16 8,32 | 0,20 16,28 | 16,20 0,28"},
    {'+', "8,16 8,32 | 0,24 16,24"},
    {',', "8,32 8,36 4,40"},
    {'-', "4,24 12,24"},
    {'.', "7,35 9,35 9,37 7,37 7,35"},
    {'/', "0,36 16,12"},
    {'0', "4,12 12,12 16,16 16,32 12,36 4,36 0,32 0,16 4,12 | 12,20 4,28"},
    {'1', "4,16 8,12 8,36 | 4,36 12,36"},
    {'2', "0,16 4,12 12,12 16,16 16,20 0,36 16,36"},
    {'3', "0,16 4,12 12,12 16,16 16,20 12,24 8,24 | 12,24 16,28 16,32 12,36 4,36 0,32"},
    {'4', "12,36 12,12 0,28 16,28"},
    {'5', "16,12 0,12 0,24 12,24 16,28 16,32 12,36 4,36 0,32"},
    {'6', "12,12 4,12 0,16 0,32 4,36 12,36 16,32 16,28 12,24 0,24"},
    {'7', "0,12 16,12 16,16 8,28 8,36"},
    {'8', "4,24 0,20 0,16 4,12 12,12 16,16 16,20 12,24 4,24 0,28 0,32 4,36 12,36 16,32 16,28 12,24"},
    {'9', "16,24 4,24 0,20 0,16 4,12 12,12 16,16 16,32 12,36 4,36"},
    {':', "7,23 9,23 9,25 7,25 7,23 | 7,35 9,35 9,37 7,37 7,35"},
    {';', "7,23 9,23 9,25 7,25 7,23 | 8,32 8,36 4,40"},
    {'<', "16,16 0,24 16,32"},
    {'=', "0,20 16,20 | 0,28 16,28"},
    {'>', "0,16 16,24 0,32"},
    {'?', "0,16 4,12 12,12 16,16 16,20 8,26 8,28 | 7,35 9,35 9,37 7,37 7,35"},
    {'@', "12,20 8,20 4,24 8,28 12,28 12,20 | 12,28 16,28 16,16 12,12 4,12 0,16 0,32 4,36 16,36"},
    {'A', "0,36 0,24 8,12 16,24 16,36 | 0,28 16,28"},
    {'B', "0,36 0,12 12,12 16,16 16,20 12,24 0,24 | 12,24 16,28 16,32 12,36 0,36"},
    {'C', "16,16 12,12 4,12 0,16 0,32 4,36 12,36 16,32"},
    {'D', "0,12 0,36 12,36 16,32 16,16 12,12 0,12"},
    {'E', "16,12 0,12 0,36 16,36 | 0,24 12,24"},
    {'F', "16,12 0,12 0,36 | 0,24 12,24"},
    {'G', "16,16 12,12 4,12 0,16 0,32 4,36 12,36 16,32 16,24 8,24"},
    {'H', "0,12 0,36 | 16,12 16,36 | 0,24 16,24"},
    {'I', "4,12 12,12 | 8,12 8,36 | 4,36 12,36"},
    {'J', "8,12 16,12 | 12,12 12,32 8,36 4,36 0,32"},
    {'K', "0,12 0,36 | 16,12 0,28 | 4,24 16,36"},
    {'L', "0,12 0,36 16,36"},
    {'M', "0,36 0,12 8,24 16,12 16,36"},
    {'N', "0,36 0,12 16,36 16,12"},
    {'O', "4,12 12,12 16,16 16,32 12,36 4,36 0,32 0,16 4,12"},
    {'P', "0,36 0,12 12,12 16,16 16,20 12,24 0,24"},
    {'Q', "4,12 12,12 16,16 16,32 12,36 4,36 0,32 0,16 4,12 | 8,28 16,36"},
    {'R', "0,36 0,12 12,12 16,16 16,20 12,24 0,24 | 8,24 16,36"},
    {'S', "16,16 12,12 4,12 0,16 0,20 4,24 12,24 16,28 16,32 12,36 4,36 0,32"},
    {'T', "0,12 16,12 | 8,12 8,36"},
    {'U', "0,12 0,32 4,36 12,36 16,32 16,12"},
    {'V', "0,12 0,24 8,36 16,24 16,12"},
    {'W', "0,12 0,36 8,24 16,36 16,12"},
    {'X', "0,12 16,36 | 16,12 0,36"},
    {'Y', "0,12 8,24 16,12 | 8,24 8,36"},
    {'Z', "0,12 16,12 0,36 16,36"},
    {'[', "12,12 4,12 4,36 12,36"},
    {'\\', "0,12 16,36"},
    {']', "4,12 12,12 12,36 4,36"},
    {'^', "0,20 8,12 16,20"},
    {'_', "0,40 16,40"},
    {'`', "4,12 8,16"},
    {'a', "4,16 12,16 16,20 16,36 | 16,28 4,28 0,32 4,36 16,36"},
    {'b', "0,12 0,36 12,36 16,32 16,20 12,16 0,16"},
    {'c', "16,16 4,16 0,20 0,32 4,36 16,36"},
    {'d', "16,12 16,36 4,36 0,32 0,20 4,16 16,16"},
    {'e', "0,24 16,24 16,20 12,16 4,16 0,20 0,32 4,36 12,36"},
    {'f', "16,12 8,12 4,16 4,36 | 0,20 12,20"},
    {'g', "16,16 16,40 12,44 0,44 | 16,16 4,16 0,20 0,28 4,32 16,32"},
    {'h', "0,12 0,36 | 0,20 4,16 12,16 16,20 16,36"},
    {'i', "4,20 8,20 8,36 | 4,36 12,36 | 7,11 9,11 9,13 7,13 7,11"},
    {'j', "8,20 12,20 12,40 8,44 4,44 0,40 | 11,11 13,11 13,13 11,13 11,11"},
    {'k', "0,12 0,36 | 16,16 0,32 | 8,24 16,36"},
    {'l', "4,12 8,12 8,36 | 4,36 12,36"},
    {'m', "0,16 0,36 | 0,20 4,16 8,20 8,36 | 8,20 12,16 16,20 16,36"},
    {'n', "0,16 0,36 | 0,20 4,16 12,16 16,20 16,36"},
    {'o', "4,16 12,16 16,20 16,32 12,36 4,36 0,32 0,20 4,16"},
    {'p', "0,16 0,44 | 0,16 12,16 16,20 16,28 12,32 0,32"},
    {'q', "16,16 16,44 | 16,16 4,16 0,20 0,28 4,32 16,32"},
    {'r', "0,16 0,36 | 0,20 4,16 12,16 16,20"},
    {'s', "16,16 4,16 0,20 4,24 12,24 16,28 16,32 12,36 0,36"},
    {'t', "4,12 4,32 8,36 12,36 16,32 | 0,16 12,16"},
    {'u', "0,16 0,32 4,36 12,36 16,32 | 16,16 16,36"},
    {'v', "0,16 0,24 8,36 16,24 16,16"},
    {'w', "0,16 0,36 8,24 16,36 16,16"},
    {'x', "0,16 16,36 | 16,16 0,36"},
    {'y', "0,16 0,28 4,32 16,32 | 16,16 16,40 12,44 0,44"},
    {'z', "0,16 16,16 0,36 16,36"},
    {'{', "12,12 8,16 8,20 4,24 8,28 8,32 12,36"},
    {'|', "8,12 8,40"},
    {'}', "4,12 8,16 8,20 12,24 8,28 8,32 4,36"},
    {'~', "0,24 4,20 12,28 16,24"},
};

// Code page 437 symbols and letters that are not made of a base letter and a mark.
constexpr PathSource cp437_paths[] = {
    {145, "0,16 8,16 8,36 4,36 0,32 0,28 8,28 | 8,16 12,16 16,20 16,24 8,24 | 8,36 16,36"},  // ae
    {146, "0,36 0,20 8,12 16,12 | 8,12 8,36 16,36 | 0,28 8,28 | 8,24 16,24"},                // AE
    {155, "12,16 4,16 0,20 0,28 4,32 12,32 | 8,12 8,36"},
    {156, "16,16 12,12 8,12 4,16 4,32 0,36 16,36 | 0,24 12,24"},
    {157, "0,12 8,24 16,12 | 8,24 8,36 | 0,24 16,24 | 0,30 16,30"},
    {158, "0,36 0,12 8,12 8,24 0,24 | 12,16 12,36 | 8,20 16,20"},
    {159, "0,44 4,44 8,40 8,16 12,12 16,12 | 4,24 12,24"},
    {166, "4,12 12,12 12,24 4,24 4,18 12,18 | 4,28 12,28"},
    {167, "4,12 12,12 12,24 4,24 4,12 | 4,28 12,28"},
    {168, "7,11 9,11 9,13 7,13 7,11 | 8,20 8,22 0,28 0,32 4,36 12,36 16,32"},
    {169, "0,32 0,24 16,24"},
    {170, "0,24 16,24 16,32"},
    {173, "8,20 8,36 | 7,11 9,11 9,13 7,13 7,11"},
    {174, "8,20 0,28 8,36 | 16,20 8,28 16,36"},
    {175, "0,20 8,28 0,36 | 8,20 16,28 8,36"},
    {224, "16,16 12,32 8,36 4,36 0,32 0,20 4,16 8,16 12,20 16,36"},
    {225, "0,36 0,16 4,12 12,12 16,16 16,20 12,24 8,24 | 12,24 16,28 16,32 12,36 8,36"},
    {226, "0,36 0,12 16,12"},
    {227, "0,16 16,16 | 4,16 4,36 | 12,16 12,36"},
    {228, "16,12 0,12 8,24 0,36 16,36"},
    {229, "16,16 4,16 0,20 0,32 4,36 12,36 16,32 16,20 12,16"},
    {230, "0,16 0,44 | 0,32 4,36 12,36 16,32 | 16,16 16,36"},
    {231, "0,16 16,16 | 8,16 8,32 12,36"},
    {232, "8,12 8,36 | 4,16 12,16 16,20 16,28 12,32 4,32 0,28 0,20 4,16"},
    {233, "4,12 12,12 16,16 16,32 12,36 4,36 0,32 0,16 4,12 | 4,24 12,24"},
    {234, "0,36 4,36 4,32 0,28 0,16 4,12 12,12 16,16 16,28 12,32 12,36 16,36"},
    {235, "12,12 4,12 4,16 16,24 16,32 12,36 4,36 0,32 0,24 4,20 12,20"},
    {236, "8,28 4,24 0,28 4,32 8,28 12,24 16,28 12,32 8,28"},
    {237, "8,12 8,44 | 4,16 12,16 16,20 16,28 12,32 4,32 0,28 0,20 4,16"},
    {238, "16,16 4,16 0,20 4,24 0,28 0,32 4,36 16,36 | 4,24 12,24"},
    {239, "0,36 0,20 4,16 12,16 16,20 16,36"},
    {240, "0,16 16,16 | 0,24 16,24 | 0,32 16,32"},
    {241, "8,12 8,28 | 0,20 16,20 | 0,36 16,36"},
    {242, "0,12 16,20 0,28 | 0,36 16,36"},
    {243, "16,12 0,20 16,28 | 0,36 16,36"},
    {246, "0,24 16,24 | 7,15 9,15 9,17 7,17 7,15 | 7,31 9,31 9,33 7,33 7,31"},
    {247, "0,20 4,16 12,24 16,20 | 0,32 4,28 12,36 16,32"},
    {248, "4,12 12,12 12,20 4,20 4,12"},
    {249, "7,23 9,23 9,25 7,25 7,23"},
    {250, "7,23 9,23 9,25 7,25 7,23"},
    {251, "0,28 4,28 8,36 12,12 16,12"},
    {252, "4,20 4,12 | 4,16 8,12 12,16 12,20"},
    {253, "4,12 8,12 12,16 4,24 12,24"},
    {254, "4,20 12,20 | 4,24 12,24 | 4,28 12,28 | 4,20 4,28 | 12,20 12,28"},
};

// Marks over lower case; capitals take them 4 units higher. The cedilla hangs below the base line.
enum class Mark : std::uint8_t { Acute, Grave, Circumflex, Diaeresis, Ring, Tilde, Cedilla };
// The path for a mark as it stands over a lower case letter; the caller applies the shift for
// capitals. The cedilla starts at 8,36, on the base line, so that it touches the letter above it.
constexpr std::string_view mark_path(Mark m) {
    switch (m) {
        case Mark::Acute:
            return "8,8 12,4";
        case Mark::Grave:
            return "4,4 8,8";
        case Mark::Circumflex:
            return "4,8 8,4 12,8";
        case Mark::Diaeresis:
            return "3,7 5,7 5,9 3,9 3,7 | 11,7 13,7 13,9 11,9 11,7";
        case Mark::Ring:
            return "8,4 12,8 8,12 4,8 8,4";
        case Mark::Tilde:
            return "0,8 4,4 12,8 16,4";
        case Mark::Cedilla:
            return "8,36 8,40 4,44";
    }
    // Reached when no case matches. An empty path counts as malformed, so a mark added before
    // Cedilla without a case here fails the static_assert below.
    return "";
}

// Zero is free for this because no path row uses code 0. It also lies outside 'A' to 'Z', so marks
// over it are not lifted.
constexpr std::uint8_t dotless_i = 0;  // base code standing for an i without its dot

// A letter drawn as the strokes of base followed by those of mark.
struct MarkedLetter {
    std::uint8_t code;
    std::uint8_t base;
    Mark mark;
};

// Each base other than dotless_i must have a row in ascii_paths. With a base that has none, the
// glyph would come out as the bare mark, and no compile-time check covers that.
constexpr MarkedLetter marked_letters[] = {
    {128, 'C', Mark::Cedilla},
    {129, 'u', Mark::Diaeresis},
    {130, 'e', Mark::Acute},
    {131, 'a', Mark::Circumflex},
    {132, 'a', Mark::Diaeresis},
    {133, 'a', Mark::Grave},
    {134, 'a', Mark::Ring},
    {135, 'c', Mark::Cedilla},
    {136, 'e', Mark::Circumflex},
    {137, 'e', Mark::Diaeresis},
    {138, 'e', Mark::Grave},
    {139, dotless_i, Mark::Diaeresis},
    {140, dotless_i, Mark::Circumflex},
    {141, dotless_i, Mark::Grave},
    {142, 'A', Mark::Diaeresis},
    {143, 'A', Mark::Ring},
    {144, 'E', Mark::Acute},
    {147, 'o', Mark::Circumflex},
    {148, 'o', Mark::Diaeresis},
    {149, 'o', Mark::Grave},
    {150, 'u', Mark::Circumflex},
    {151, 'u', Mark::Grave},
    {152, 'y', Mark::Diaeresis},
    {153, 'O', Mark::Diaeresis},
    {154, 'U', Mark::Diaeresis},
    {160, 'a', Mark::Acute},
    {161, dotless_i, Mark::Acute},
    {162, 'o', Mark::Acute},
    {163, 'u', Mark::Acute},
    {164, 'n', Mark::Tilde},
    {165, 'N', Mark::Tilde},
};

// The plain 'i' has its dot at y 11 to 13, close to where the marks sit, so the accented forms use
// this path. Its stem starts at 16, where that of 'i' starts at 20.
constexpr std::string_view dotless_i_path = "4,16 8,16 8,36 | 4,36 12,36";
// Capitals start at y 12 and lower case at 16, so a lift of 4 keeps the same gap between letter
// and mark.
constexpr int capital_mark_lift = 4;

/// Reads a number at pos, moving pos past it; false when there is none.
constexpr bool read_number(std::string_view text, std::size_t& pos, int& value) {
    // Comparing with the start tells a missing number from a real 0, since both leave value at 0.
    const std::size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    // The limit of 64 keeps coordinates well within the signed 8 bits they are stored in, even
    // after a mark is shifted. There is no sign to read: "-4" fails at its first character.
    return pos > start && value <= 64;
}

/// Calls fn(x, y, pen_down) for each point of a path; false when the path is malformed.
template <typename Fn>
constexpr bool for_each_point(std::string_view text, Fn fn) {
    // The pen starts lifted on every call, so two paths parsed one after the other are never
    // joined by a line. "0,12 0,36 16,36" gives (0,12) with the pen up, then (0,36) and (16,36)
    // with it down: two segments.
    std::size_t pos = 0;
    bool pen_down = false;
    int points = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
        } else if (text[pos] == '|') {
            // A '|' needs a point before it, which rejects one at the start of a path and two in a
            // row.
            if (!pen_down) return false;
            pen_down = false;
            ++pos;
        } else {
            int x = 0, y = 0;
            // The order matters: the end of the text is tested before the comma is read, and pos
            // moves past the comma in the same step.
            if (!read_number(text, pos, x) || pos >= text.size() || text[pos++] != ',') return false;
            if (!read_number(text, pos, y)) return false;
            // Points are handed over as they are read, so fn may already have seen some when a
            // later fault makes the result false.
            fn(x, y, pen_down);
            pen_down = true;
            ++points;
        }
    }
    // A path ending in '|' leaves the pen up and fails here, as does an empty path or a single
    // point.
    return points >= 2 && pen_down;
}

// Runs the same parser over every table with a callback that drops the points, so the check and
// the table builder cannot disagree about the format.
constexpr bool all_paths_well_formed() {
    auto ignore = [](int, int, bool) {};
    for (const PathSource& p : ascii_paths) {
        if (!for_each_point(p.path, ignore)) return false;
    }
    for (const PathSource& p : cp437_paths) {
        if (!for_each_point(p.path, ignore)) return false;
    }
    // Counts through the enumerators by value, so they must stay consecutive from 0 with Cedilla
    // last; a mark placed after it would go unchecked.
    for (int m = 0; m <= static_cast<int>(Mark::Cedilla); ++m) {
        if (!for_each_point(mark_path(static_cast<Mark>(m)), ignore)) return false;
    }
    return for_each_point(dotless_i_path, ignore);
}
static_assert(all_paths_well_formed(), "every stroke path must be points 'x,y' separated by blanks and '|'");

/// All glyphs of the small font, built once: their points in one vector and a glyph per code.
class StrokeTable {
  public:
    StrokeTable() {
        // Codes without a row keep an empty view, which the next loop takes as nothing to draw.
        std::array<std::string_view, 256> paths{};
        for (const PathSource& p : ascii_paths) paths[p.code] = p.path;
        for (const PathSource& p : cp437_paths) paths[p.code] = p.path;
        std::array<Extent, 256> extents{};
        // Marked letters have no row of their own and are passed over here. The first code with a
        // path is 33, whose 7 points start at 0; code 34 then starts at 7 with 4 points.
        for (std::size_t code = 0; code < 256; ++code) {
            if (!paths[code].empty()) extents[code] = add({{paths[code], 0}});
        }
        for (const MarkedLetter& letter : marked_letters) {
            const std::string_view base = letter.base == dotless_i ? dotless_i_path : paths[letter.base];
            // For code 144, an 'E' with an acute, the mark "8,8 12,4" becomes 8,4 12,0. The
            // cedilla is left where it is because capitals and lower case share the base line.
            const bool lifted = letter.base >= 'A' && letter.base <= 'Z' && letter.mark != Mark::Cedilla;
            extents[letter.code] =
                add({{base, 0}, {mark_path(letter.mark), lifted ? -capital_mark_lift : 0}});
        }
        // Spans are taken only now that the vector no longer grows.
        for (std::size_t code = 0; code < 256; ++code) {
            // A code that got no points still has the extent 0, 0 and ends up with an empty path.
            glyphs_[code].path =
                std::span<const StrokePoint>(points_).subspan(extents[code].start, extents[code].length);
        }
    }
    // An 8-bit code cannot exceed 255, so no range check is needed.
    const StrokeGlyph& glyph(std::uint8_t code) const { return glyphs_[code]; }

  private:
    struct Piece {
        std::string_view path;
        int dy;  // shift down in font units
    };
    // Positions and not pointers, because points_ may move its contents each time it grows.
    struct Extent {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    // Appends the pieces in order as one glyph and returns where its points lie. Code 130 takes 9
    // points from 'e' and 2 from the acute, so its length is 11, and the tenth point has the pen
    // up. The parser's result can be dropped because the static_assert has already accepted the
    // paths.
    Extent add(std::initializer_list<Piece> pieces) {
        const std::size_t start = points_.size();
        for (const Piece& piece : pieces) {
            (void)for_each_point(piece.path, [this, &piece](int x, int y, bool pen_down) {
                points_.push_back(
                    {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y + piece.dy), pen_down});
            });
        }
        return {start, points_.size() - start};
    }

    // The glyphs point into this vector, so it must not change after the constructor, and a copy
    // of the table would still refer to the original's points.
    std::vector<StrokePoint> points_;
    std::array<StrokeGlyph, 256> glyphs_{};
};

}  // namespace

// The table is built at the first call, which the language guarantees happens once even with
// several threads. The reference returned stays valid until static objects are destroyed at exit.
const StrokeGlyph& stroke_glyph(std::uint8_t code) {
    static const StrokeTable table;
    return table.glyph(code);
}

}  // namespace quorla
