// Tooltips of the tool bar and help lines of the menu bar, chosen from the pointer position.
#pragma once

#include "editor/context.h"

namespace quorla {

/// The tooltip wanted at screen pixel (x, y) with these buttons held; 0 for none.
[[nodiscard]] int tooltip_for(const EditorContext& c, int x, int y, int buttons);
/// Shows tooltip n (0 closes the one shown) when it differs from the one on the screen.
void show_tooltip(EditorContext& c, int n);

}  // namespace quorla
