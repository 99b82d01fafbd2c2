/*
 * Cuts a line into tokens from the front: a take removes one token and the delimiters after it
 * from rest_, while peek reads the same token and changes nothing.
 */
#include "net/tokens.h"

namespace quorla {

namespace {

constexpr std::string_view kDelimiters = " ()[]{},;";

}  // namespace

bool single_token(std::string_view s) {
    return !s.empty() && s.find_first_of(kDelimiters) == std::string_view::npos &&
           s.find_first_of("\r\n") == std::string_view::npos;
}

Tokens::Tokens(std::string_view line) : rest_(std::string(line) + ' '), length_(rest_.size()) {}

std::string Tokens::take() {
    if (failed_) return {};
    ++term_;
    // For "a b" length_ is 4 with the added blank; at the second take "b " is left, so the column
    // is 4 - 2 + 1 = 3.
    column_ = int(length_ - rest_.size() + 1);
    const std::size_t end = rest_.find_first_of(kDelimiters);
    std::string token = rest_.substr(0, end);
    if (end == std::string::npos) {
        rest_.clear();
    } else {
        const std::size_t next = rest_.find_first_not_of(kDelimiters, end + 1);
        rest_.erase(0, next == std::string::npos ? rest_.size() : next);
    }
    if (token.empty()) failed_ = true;
    return token;
}

std::string_view Tokens::peek() const {
    const std::size_t end = rest_.find_first_of(kDelimiters);
    return std::string_view(rest_).substr(0, end);
}

}  // namespace quorla
