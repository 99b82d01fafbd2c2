/*
 * Trims, cuts, case-folds and splits text byte by byte, keeping no state between calls. Both
 * caseless comparisons rest on upcase, so bytes outside ASCII must match exactly. Trimming takes
 * off spaces only: a lone tab survives trimmed, though blank_text counts it as blank.
 */
#include "base/text.h"

#include <algorithm>

namespace quorla {

void left(std::string& s) {
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
}

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    // Empty or all-blank input must leave here, since substr would throw on a start of npos.
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

// substr clamps n, so a shorter s comes back whole.
std::string cut(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }

char upcase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upcased(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upcase(c);
    return out;
}

std::string lowcased(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool equal_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upcase(a[i]) != upcase(b[i])) return false;
    return true;
}

bool ends_with_nocase(std::string_view s, std::string_view end) {
    // The size test must come first: the unsigned subtraction would wrap and substr throw.
    return s.size() >= end.size() && equal_nocase(s.substr(s.size() - end.size()), end);
}

bool blank_text(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::size_t extension_point(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    // "v1.0/net.pel" has its slash at 4, so the search starts at 5 and gives 8; "a.b.c" gives 1.
    return name.find('.', slash == std::string_view::npos ? 0 : slash + 1);
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // A line ends at CR LF, at LF, or at a CR alone, as some editors end their lines: the text
        // editor then shows the lines that the model reader counts.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        // Without a final line end, end is text.size(): substr is then empty and start passes the
        // end, which stops the loop. "a\r\nb" moves start from 0 to 3 to 5; "a\n" yields one line,
        // not two.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

}  // namespace quorla
