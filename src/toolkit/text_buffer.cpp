/*
 * Edits a text held as a vector of lines, with places counted from 1 and turned into indexes by
 * subtracting 1. Typing and deleting change the lines directly, while block copies flatten the
 * text with joined, work on character offsets and split the result into lines again. For that,
 * joined, offset, place and split_at_line_ends must agree that a line end counts as one character
 * between two lines, with none after the last.
 */
#include "toolkit/text_buffer.h"

#include <algorithm>

namespace quorla {
namespace {
/// Every line end starts a new line, so an empty last line stays.
std::vector<std::string> split_at_line_ends(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}
}  // namespace

bool TextBuffer::insert_char(TextPos p, char ch) {
    if (p.line < 1) return false;
    // Typing below the last line adds empty lines down to it. The reference is taken afterwards,
    // because resizing can move the strings.
    if (p.line > count()) lines.resize(static_cast<std::size_t>(p.line));
    std::string& l = lines[static_cast<std::size_t>(p.line - 1)];
    // A line that fills the window still takes a character: the model writer's own lines are wider.
    if (static_cast<int>(l.size()) >= editor_line_max || p.col > editor_columns) return false;
    // With "ab" and column 5, the line grows to four characters and ch lands at index 4.
    if (static_cast<int>(l.size()) < p.col - 1) l.resize(static_cast<std::size_t>(p.col - 1), ' ');
    l.insert(static_cast<std::size_t>(p.col - 1), 1, ch);
    return true;
}

TextPos TextBuffer::backspace(TextPos p) {
    if (p.line < 1 || p.line > count()) return p;
    std::string& l = lines[static_cast<std::size_t>(p.line - 1)];
    if (p.col > 1) {
        // On "abc", column 3 erases index 1, the b. At column 10 there is nothing to erase and
        // just the place moves left.
        if (p.col - 2 < static_cast<int>(l.size())) l.erase(static_cast<std::size_t>(p.col - 2), 1);
        return {p.line, p.col - 1};
    }
    if (p.line < 2) return p;
    std::string& prev = lines[static_cast<std::size_t>(p.line - 2)];
    // Measured before the join, since the cursor goes to where the two lines meet. A 90-character
    // upper line gives column 80, not 91.
    const int old_len = static_cast<int>(prev.size());
    prev += l;  // nothing is cut: what lies beyond column 80 stays with the line
    lines.erase(lines.begin() + (p.line - 1));
    return {p.line - 1, std::min(old_len + 1, editor_columns)};
}

void TextBuffer::split(TextPos p) {
    if (count() == 0) lines.emplace_back();
    if (p.line < 1 || p.line > count()) return;
    std::string& l = lines[static_cast<std::size_t>(p.line - 1)];
    const std::size_t at = std::min(static_cast<std::size_t>(p.col - 1), l.size());
    // Copied out before the insert, which can move the strings and leave l dangling. Beyond the
    // line's end the rest is empty, so an empty line is added.
    std::string rest = l.substr(at);
    l.resize(at);
    lines.insert(lines.begin() + p.line, std::move(rest));
}

bool TextBuffer::delete_char(TextPos p) {
    if (p.line < 1 || p.line > count()) return false;
    std::string& l = lines[static_cast<std::size_t>(p.line - 1)];
    if (p.col < 1 || p.col > static_cast<int>(l.size())) return false;
    l.erase(static_cast<std::size_t>(p.col - 1), 1);
    return true;
}

bool TextBuffer::delete_line(int line) {
    if (line < 1 || line > count()) return false;
    lines.erase(lines.begin() + (line - 1));
    return true;
}

std::string TextBuffer::joined() const {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) s += '\n';
        s += lines[i];
    }
    return s;
}

std::size_t TextBuffer::offset(TextPos p) const {
    std::size_t off = 0;
    const int line = std::clamp(p.line, 1, std::max(count(), 1));
    // Each earlier line counts its length plus one for its line end: in "ab", "cd" the place 2,2
    // has offset 3 + 1 = 4.
    for (int i = 1; i < line && i <= count(); ++i) off += lines[static_cast<std::size_t>(i - 1)].size() + 1;
    if (count() == 0) return 0;
    const std::size_t len = lines[static_cast<std::size_t>(line - 1)].size();
    return off + std::min(static_cast<std::size_t>(std::max(p.col - 1, 0)), len);
}

TextPos TextBuffer::place(std::size_t offset) const {
    std::size_t off = 0;
    for (int i = 1; i <= count(); ++i) {
        const std::size_t len = lines[static_cast<std::size_t>(i - 1)].size();
        // The comparison includes off + len, so the offset of a line end maps to the column just
        // after the line's last character, not to the next line.
        if (offset <= off + len) return {i, static_cast<int>(offset - off) + 1};
        off += len + 1;
    }
    return {std::max(count(), 1), 1};
}

TextBlock TextBuffer::copy_block(const TextBlock& b, TextPos p, bool move) {
    if (count() == 0) return b;
    // The cursor may stand beyond its line's end: the line is padded up to it, as when typing there.
    if (p.line >= 1 && p.line <= count()) {
        std::string& l = lines[static_cast<std::size_t>(p.line - 1)];
        if (static_cast<int>(l.size()) < p.col - 1) l.resize(static_cast<std::size_t>(p.col - 1), ' ');
    }
    std::string text = joined();
    const std::size_t from = offset(b.begin), to = offset(b.end), at = offset(p);
    if (from >= to) return b;
    const std::string block = text.substr(from, to - from);
    std::size_t start = at;
    if (move) {
        if (at >= from && at <= to) return b;  // moved onto itself: nothing changes
        text.erase(from, to - from);
        // Erasing the block shifts what follows it to the left. Moving "bc" in "abcdef" from
        // offset 1 to offset 5 leaves "adef" and start 3, which gives "adebcf".
        if (at > to) start = at - block.size();
    }
    text.insert(start, block);
    lines = split_at_line_ends(text);
    return {place(start), place(start + block.size())};
}

std::optional<TextPos> TextBuffer::find(std::string_view what, TextPos p) const {
    if (what.empty()) return std::nullopt;
    for (int l = std::max(p.line, 1); l <= count(); ++l) {
        const std::string& s = lines[static_cast<std::size_t>(l - 1)];
        // Column p.col as an index is already the character after p, so repeating a search from
        // its last hit moves on. Later lines are searched from their start, and a match cannot
        // span two lines.
        const std::size_t from = l == p.line ? static_cast<std::size_t>(std::max(p.col, 0)) : 0;
        if (from > s.size()) continue;
        const std::size_t hit = s.find(what, from);
        if (hit != std::string::npos) return TextPos{l, static_cast<int>(hit) + 1};
    }
    return std::nullopt;
}

}  // namespace quorla
