// The "Open Model" and "Save/Export Model" dialogs: one layout and one way of browsing directories,
// with the twelve formats the net can be written in.
#pragma once

#include <string>

namespace quorla {

struct App;

/// True when the file can be opened for reading.
[[nodiscard]] bool testopen(const std::string& file);
/// True when the file can be opened for writing. Nothing is left behind: a file that did not exist
/// is removed again, and an existing one keeps its contents.
[[nodiscard]] bool testcreate(const std::string& file);

/// name up to and including the first "." of its file part (with one added when it has none), then ext;
/// a name that ends in "." + ext already, whole; a model's name (".pel" or ".peb") with ext in place
/// of its own extension.
[[nodiscard]] std::string with_extension(const std::string& name, const std::string& ext);

/// File/Open: chooses a model file and loads it.
void loadmenu(App& app);
/// File/save As: chooses a file and a format and writes the net in it.
void savemenu(App& app);

/// Writes the net in Save/Export format row 1..12 as dir + name; false when that failed (the
/// failure has been shown).
bool save_in_format(App& app, int row, const std::string& dir, const std::string& name);

}  // namespace quorla
