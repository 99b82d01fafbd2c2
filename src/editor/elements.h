// The editor's side of adding and deleting elements: what it asks of the net's edits, what it
// repaints, and the messages when something is full.
#pragma once

#include "editor/context.h"

namespace quorla {

/// Creations at the pointer cell (mx, my) or between the press and release elements; each paints
/// what it made and selects it. False when nothing was made (a message box has said why).
bool create_text(EditorContext& c);
bool create_token(EditorContext& c);
bool create_place(EditorContext& c);
bool create_transition(EditorContext& c);
bool create_arc(EditorContext& c, bool output);

/// Deletes the selected element with what hangs on it; nothing for no selection or a group.
void delelement(EditorContext& c);
/// Closes the property and monitoring windows and takes the mark away.
void restoreall(EditorContext& c);
/// The "Placing" dialog.
void placemenu(EditorContext& c);

}  // namespace quorla
