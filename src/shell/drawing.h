// Small drawing helpers the shell's windows share.
#pragma once

#include "toolkit/toolkit.h"

namespace quorla {

/// The small stroked font and the default 8 x 8 font.
inline void small_font(Toolkit& tk) { tk.screen.set_text_style(Font::Small, TextDirection::Horizontal, 0); }
inline void default_font(Toolkit& tk) {
    tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 1);
}

}  // namespace quorla
