// Small text helpers shared by every folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorla {

/// Deletes the leading blanks of s.
void left(std::string& s);

/// s without leading and trailing blanks.
std::string trimmed(std::string_view s);

/// s cut to at most n characters (a `string[n]` assignment).
std::string cut(std::string_view s, std::size_t n);

/// Upper-case form of one character (ASCII letters only; other bytes unchanged).
char upcase(char c);
std::string upcased(std::string_view s);
std::string lowcased(std::string_view s);

/// True when a and b are equal without regard to ASCII case.
bool equal_nocase(std::string_view a, std::string_view b);

/// True when s ends in end, without regard to ASCII case.
bool ends_with_nocase(std::string_view s, std::string_view end);

/// Where the extension of a file name begins: its first point after the last "/", so that a folder
/// typed with the name ("../net", "v1.0/net") keeps its points. npos when it has none.
std::size_t extension_point(std::string_view name);

/// True when text holds nothing but blanks, tabs and line ends.
bool blank_text(std::string_view text);

/// Splits text into lines at CR LF, LF or a lone CR; a final line without a line end is kept.
std::vector<std::string> split_lines(std::string_view text);

}  // namespace quorla
