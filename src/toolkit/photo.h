// Screen photos: the whole screen as a run-length encoded PCX picture, in black and white (1 bit a
// pixel, the light colours white) or in colour (4 bits a pixel), and the "Save Photo As" dialog.
#pragma once

#include <string>

#include "toolkit/toolkit.h"

namespace quorla {

enum class PcxMode : int { BlackWhite = 0, Colour = 1 };

/// The PCX file of the screen.
std::string pcx_bytes(const Screen& screen, PcxMode mode);
/// Run-length code of one row: runs of at most 63 equal bytes; a run of two or more, or a single byte
/// of 192 or more, becomes 192 + length and the value.
void pcx_encode_row(const std::uint8_t* row, int n, std::string& out);

/// Writes the photo and beeps; on failure shows "Can`t create file". True when it was written.
bool savepcx(Toolkit& tk, const std::string& name, PcxMode mode);
/// The photo dialog: mode and file name; writes into tk.photo_dir.
void pcxmenu(Toolkit& tk);

}  // namespace quorla
