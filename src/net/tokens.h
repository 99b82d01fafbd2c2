// The tokens of one model file line, with the term count and column of the token taken last.
#pragma once

#include <string>
#include <string_view>

namespace quorla {

/// True when s reads back from a model file as one token: not empty, without a delimiter or a line end.
[[nodiscard]] bool single_token(std::string_view s);

/// Splits a line at the delimiters " ()[]{},;"; a run of delimiters is one separator.
class Tokens {
  public:
    /// Starts on a line; a blank is appended so that the last token ends at a delimiter.
    explicit Tokens(std::string_view line);

    /// The next token; empty, with the failure flag set, when the line has no more. After a
    /// failure nothing more is taken.
    std::string take();
    /// The next token without taking it; empty when there is none.
    [[nodiscard]] std::string_view peek() const;
    /// True when a ")" is still ahead.
    [[nodiscard]] bool closing_ahead() const { return rest_.find(')') != std::string::npos; }
    /// Characters not yet taken.
    [[nodiscard]] std::size_t remaining() const { return rest_.size(); }
    /// The text not yet taken.
    [[nodiscard]] const std::string& rest() const { return rest_; }

    void fail() { failed_ = true; }
    void clear_failure() { failed_ = false; }
    [[nodiscard]] bool failed() const { return failed_; }
    /// Number of the token taken last, the key being 1.
    [[nodiscard]] int term() const { return term_; }
    /// Column at which the token taken last begins.
    [[nodiscard]] int column() const { return column_; }

  private:
    std::string rest_;
    std::size_t length_ = 0;
    int term_ = 0;
    int column_ = 1;
    bool failed_ = false;
};

}  // namespace quorla
