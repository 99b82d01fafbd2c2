// The user's preferences: the settings file "quorla.ini" beside the program, one value a line in a
// fixed order, and the help languages found there.
#pragma once

#include <string>
#include <vector>

#include "net/engine.h"
#include "toolkit/toolkit.h"

namespace quorla {

/// The preferences the shell keeps. The print device, the help file and the window shadows live in
/// the Toolkit (`printer`, `helpfile`, `colours.shadowc`), which reads them itself.
struct Settings {
    bool rast = true;           // show the grid ("grid")
    int scrfx = 10;             // zoom: grid cells across the net area, 10, 20 or 50
    DisplaySettings display;    // animation delay: speedr (0 per event, 1 per time unit) and viewspeed
    bool loadc = true;          // place unplaced elements after loading ("auto place")
    bool infoc = true;          // tooltips ("icon quick info")
    bool tokenc = true;         // tokens in their colours ("show token color")
    bool arcc = false;          // arcs in their colours ("show arc   color")
    bool oldfilec = false;      // open the last file at start ("open last file")
    std::string oldfilename;    // the last file, as read from the settings file
    bool oldpathc = false;      // open the last directory at start ("open last path")
    std::string oldpathname;    // the last directory, as read from the settings file
    bool faststartc = false;    // no logo and no closing animation ("fast start & exit")
    bool saveinic = true;       // save the settings at Quit ("auto save .ini")
    bool markc = false;         // marking drawn as a pie of marking over capacity ("show place ratio")
    bool arcwc = false;         // arc weights drawn ("show arc  weight")
    bool arrc = true;           // arrow heads drawn ("show arrow shape")
    bool drwc = true;           // white net area ("white draw area")
    bool selc = false;          // white elements ("white elements")
    bool framec = true;         // frame around exported drawings ("frame draw area")
    std::uint8_t carea = 15;    // net area background: cedge1 with drwc, else cwindow
    std::uint8_t celement = 7;  // fill of places and transitions: cedge1 with selc, else cwindow
};

/// The settings file's name in the program's directory.
inline constexpr const char* kSettingsFile = "quorla.ini";

/// Sets carea and celement from drwc and selc.
void area_colours(Settings& s, const ColourScheme& c);

/// The settings file's text: 24 lines, with the current model's file name and directory on lines
/// 13 and 15.
[[nodiscard]] std::string settings_text(const Settings& s, const Toolkit& tk, const std::string& filename,
                                        const std::string& path);
/// Reads a settings file's text. A number that is missing, unreadable or out of range keeps the value
/// it had; a Boolean line that is empty or missing repeats the Boolean line before it.
void read_settings(std::string_view text, Settings& s, Toolkit& tk);

/// Reads basedir + "quorla.ini"; false (every setting kept) when it cannot be read.
bool loadini(Settings& s, Toolkit& tk);
/// Writes basedir + "quorla.ini" safely; false when it could not be written.
[[nodiscard]] bool saveini(const Settings& s, const Toolkit& tk, const std::string& filename,
                           const std::string& path);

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
void options_dialog(Toolkit& tk, Settings& s, Languages& langs);

}  // namespace quorla
