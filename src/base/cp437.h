// Code page 437, the character set of all text the program holds, draws and stores.
#pragma once

#include <cstdint>

namespace quorla {

/// The code page 437 code of a Unicode character, or 0 when it has none. Codes 1 to 31 and 127 answer
/// both to their control character and to the symbol that the 8 x 8 font draws for them.
[[nodiscard]] std::uint8_t cp437_from_unicode(char32_t c);

/// The Unicode character that code page 437 shows for a code; codes 1 to 31 and 127 give their symbols.
[[nodiscard]] char32_t unicode_from_cp437(std::uint8_t code);

}  // namespace quorla
