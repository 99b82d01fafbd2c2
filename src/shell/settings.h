// The user's preferences: the settings file "quorla.ini" beside the program, one value a line in a
// fixed order, and the help languages found there.
#pragma once

#include <string>
#include <vector>

#include "editor/settings.h"
#include "editor/view.h"
#include "net/engine.h"
#include "toolkit/toolkit.h"

namespace quorla {

/// The preferences that only the shell reads. The rest of the settings file lives where it is read:
/// the editor's view flags (EditorSettings), the zoom (the View), the animation delay (the engine's
/// DisplaySettings), the print device, help file and window shadows (the Toolkit).
struct Settings {
    bool oldfilec = false;    // open the last file at start ("open last file")
    std::string oldfilename;  // the last file, as read from the settings file
    bool oldpathc = false;    // open the last directory at start ("open last path")
    std::string oldpathname;  // the last directory, as read from the settings file
    bool faststartc = false;  // no logo and no closing animation ("fast start & exit")
    bool saveinic = true;     // save the settings at Quit ("auto save .ini")
    bool framec = true;       // frame around exported drawings ("frame draw area")
};

/// Everything the settings file holds, wherever it lives.
struct SettingsRefs {
    Settings& shell;
    EditorSettings& editor;
    View& view;  // its zoom, the one the net is shown at
    DisplaySettings& display;
    Toolkit& tk;
};

/// The row of the zoom list for the zoom scrfx: 1, 2, 3 for 10, 20, 50 cells.
[[nodiscard]] int zoom_row(int scrfx);

/// The settings file's name in the program's directory.
inline constexpr const char* kSettingsFile = "quorla.ini";

/// The settings file's text: 24 lines, with the current model's file name and directory on lines
/// 13 and 15.
[[nodiscard]] std::string settings_text(const SettingsRefs& s, const std::string& filename,
                                        const std::string& path);
/// Reads a settings file's text. A number that is missing, unreadable or out of range keeps the value
/// it had; a Boolean line that is empty or missing repeats the Boolean line before it.
void read_settings(std::string_view text, const SettingsRefs& s);

/// Reads basedir + "quorla.ini"; false (every setting kept) when it cannot be read.
bool loadini(const SettingsRefs& s);
/// Writes basedir + "quorla.ini" safely; false when it could not be written.
[[nodiscard]] bool saveini(const SettingsRefs& s, const std::string& filename, const std::string& path);

/// The help languages found beside the program.
struct Languages {
    std::vector<std::string> alang;  // help file names without extension, in lower case, sorted (at most 5)
    std::vector<std::string> files;  // the true file names on disk, row by row
    int lang = 1;                    // the row of the current help file
    int nlang() const { return static_cast<int>(alang.size()); }
};
inline constexpr int kMaxLanguages = 5;

/// Lists the files basedir + "*.hlp" (files only) and finds the current help file among them without
/// regard to case.
void getlanguage(Languages& langs, const Toolkit& tk);

/// The "Options" dialog: every control changes its setting at once; returns when it is closed. The
/// caller redraws the net area for the (possibly new) zoom and grid.
void options_dialog(const SettingsRefs& s, Languages& langs);

}  // namespace quorla
