// The property windows of places, transitions, arcs and texts.
#pragma once

#include <optional>
#include <string>

#include "editor/context.h"

namespace quorla {

/// With click false: shows the property window of the selection (closing the open one). With click
/// true: runs its dialog until a press lands outside it or Esc; then repaints the element.
void moveinfo(EditorContext& c, bool click);
/// Shows the open property window anew with the values the element holds now, without painting
/// the element (which may lie under another window).
void refresh_properties(EditorContext& c);

/// Checks of what the dialogs store, so that a model file holding it reads back the same.
/// A name or colour is refused when empty or when it holds a delimiter of the model file.
[[nodiscard]] bool name_allowed(const std::string& name);
/// A table's file name without ".dis": refused also beyond 8 characters, which a model file cuts.
[[nodiscard]] bool table_name_allowed(const std::string& name);
/// A place name is refused too when another place has it.
[[nodiscard]] bool place_name_allowed(const Net& net, Index p, const std::string& name);

/// The slot for the custom table of this name: the slot that holds it already, a free slot, or a
/// slot no element uses (whose table is then replaced); nothing when every slot is in use.
[[nodiscard]] std::optional<int> table_slot(const Net& net, const std::string& name);
/// Loads the table file dir + name + ".dis" into its slot; the letter of the slot, or nothing (and
/// no change) when the name is not allowed, the file cannot be read or holds no table, or no slot
/// is free.
[[nodiscard]] std::optional<char> load_table(Net& net, const std::string& dir, const std::string& name);

}  // namespace quorla
