// Painting the elements of the net on the grid view. Painting is immediate: an element is erased
// by painting it again in the net background colour.
#pragma once

#include <cstdint>

#include "editor/context.h"

namespace quorla {

void paintplatz(EditorContext& c, Index p);
void paintplatzk(EditorContext& c, Index p);
void eraseplatz(EditorContext& c, Index p);
void eraseplatzk(EditorContext& c, Index p);
void paintaktivp(EditorContext& c, Index p, std::uint8_t colour);
void painttrans(EditorContext& c, Index t);
void painttransk(EditorContext& c, Index t);
void erasetrans(EditorContext& c, Index t);
void erasetransk(EditorContext& c, Index t);
void paintaktivt(EditorContext& c, Index t, std::uint8_t colour);
void paintkant(EditorContext& c, Index k);
void erasekant(EditorContext& c, Index k);
void painttext(EditorContext& c, Index t);
void erasetext(EditorContext& c, Index t);
/// Draws or removes the grid lines.
void grid(EditorContext& c, bool show);
/// xscroll without clearing the net area first.
void redraw_over(EditorContext& c);

}  // namespace quorla
