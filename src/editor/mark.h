// The mark rectangle: its handles, the drag that follows the mouse and finds the elements under the
// press and the release, fitting it to what it holds, and moving a marked block.
#pragma once

#include "editor/context.h"

namespace quorla {

/// Toggles the mark's handles (XOR): two calls leave the screen as it was.
void showmark(EditorContext& c);
/// Follows a press in the net area until the buttons are up; sets the mark, dragact, dragflag, the
/// pointer cell and the elements under the press and the release.
void drag(EditorContext& c);
/// A mark drawn leftwards or upwards becomes the same mark drawn the other way: its size positive.
void normalise_mark(EditorState& e);
/// Fits the mark to the elements it holds and decides whether one or a group is selected.
void automark(EditorContext& c);
/// Moves the marked block; what it lands on goes to the area it left. Nothing is redrawn. False,
/// with nothing moved, when an element would leave the grid.
[[nodiscard]] bool dragmove(EditorContext& c);

}  // namespace quorla
