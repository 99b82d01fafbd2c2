// The text of the editor window as lines, and the edits made on it. A line may be longer than the 80
// columns the window shows: what lies beyond stays with its line through every edit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorla {

/// A place in the text: line and column, both from 1.
struct TextPos {
    int line = 1;
    int col = 1;
    friend bool operator==(const TextPos&, const TextPos&) = default;
};

/// A marked block: from the character at `begin` up to, not including, the one at `end`.
struct TextBlock {
    TextPos begin, end;
};

inline constexpr int editor_columns = 80;
/// Typing makes no line longer than this: the longest line that the program's readers take whole.
inline constexpr int editor_line_max = 255;

struct TextBuffer {
    std::vector<std::string> lines;

    int count() const { return static_cast<int>(lines.size()); }
    /// Types ch at p, padding the line with blanks up to p. A column beyond the shown ones, or a line
    /// of editor_line_max characters, takes nothing; a longer line keeps its tail beyond the window.
    bool insert_char(TextPos p, char ch);
    /// Deletes the character before p, or joins line p.line to the one above at column 1. The new place.
    TextPos backspace(TextPos p);
    /// Splits the line at p: the rest goes to a new line below.
    void split(TextPos p);
    /// Deletes the character at p; nothing beyond the line's end.
    bool delete_char(TextPos p);
    /// Deletes a line; false when there is none.
    bool delete_line(int line);
    /// Copies (or moves) the block to p; the result is the block at its new place.
    TextBlock copy_block(const TextBlock& b, TextPos p, bool move);
    /// The first occurrence of what after p (the characters up to and including p are skipped), from
    /// line p.line to the last line; case-sensitive, no wrap.
    std::optional<TextPos> find(std::string_view what, TextPos p) const;

    /// The offset of a place in the text joined by line ends; a column beyond a line's end counts as its end.
    std::size_t offset(TextPos p) const;
    TextPos place(std::size_t offset) const;
    std::string joined() const;
};

}  // namespace quorla
