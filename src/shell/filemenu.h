// The File menu: the model file's life cycle (New, Open, Save, save As), printing the net, the textual
// edit of the model, Model Info and Quit.
#pragma once

#include <string>

namespace quorla {

struct App;

/// The File submenu loop, called by the menu bar; returns on Esc, Left or Right.
void filemenu(App& app);

/// Saves the model where it was loaded from or last saved to. On success the change flags are
/// cleared and true returned; on failure "Can`t create file" is shown and the flags stay set.
[[nodiscard]] bool savefile(App& app);
/// Asks "SAVE EDITS ?" when something changed and saves on Ok. False when the save failed: the caller
/// then does not go on (New, Open, Quit).
[[nodiscard]] bool save_edits(App& app);

/// Edits the model file as text and reads it back when it was stored (File/Edit Text and F4).
void texteditor(App& app);

/// Draws the whole net over the full screen and writes it as a PCX picture (mode 0 black and white,
/// 1 colour) or prints a screen hardcopy (mode 2; name unused); then rebuilds the main screen.
/// False when the picture could not be written.
bool printnet(App& app, const std::string& name, int mode);

/// File/Quit, also the window's close button: asks to save, writes the settings when "auto save .ini"
/// is set, and ends the program. Returns only when a wanted save failed.
void quit(App& app);

}  // namespace quorla
