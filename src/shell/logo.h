// The start-up logo with its moving gradient, and the About box.
#pragma once

#include "toolkit/toolkit.h"

namespace quorla {

/// The start-up screen: clears the screen and, when show is set (no command-line arguments and no
/// "fast start & exit"), draws the logo and runs its gradient until a key is pressed, leaving the key.
void logo(Toolkit& tk, bool show);

/// Draws the product name as one filled polygon a letter, 5 x scale pixels high, spanning 512 pixels
/// at scale 12 from (x, y), in the current window.
void logotype(Toolkit& tk, int x, int y, int scale, int fill, int outline);

/// The About box, opened from the Help menu; its text fades in and out.
void copyright(Toolkit& tk);

}  // namespace quorla
