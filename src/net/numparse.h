// Whole and real numbers as plain decimal text, as model and table files hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorla {

/// A decimal integer with optional sign, the whole text; nothing when it is not one or does not
/// fit 64 bits.
[[nodiscard]] std::optional<std::int64_t> parse_int(std::string_view s);

/// A finite decimal real with optional sign, fraction and exponent, the whole text.
[[nodiscard]] std::optional<double> parse_real(std::string_view s);

}  // namespace quorla
