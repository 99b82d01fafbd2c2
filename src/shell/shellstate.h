// The shell's own state, one member of the application: settings, help languages, the Test menu's
// break point and log, the monitoring windows, and the file dialogs' memories.
#pragma once

#include <string>

#include "shell/modelfiles.h"
#include "shell/monitors.h"
#include "shell/settings.h"
#include "shell/testmenu.h"
#include "toolkit/exit.h"
#include "toolkit/menus.h"
#include "toolkit/textout.h"

namespace quorla {

/// A separator row of a submenu: a row of character 196 as wide as the submenu, drawn as one line.
inline std::string separator_row(int width) { return std::string(std::size_t(width), separator_code); }

struct ShellState {
    Languages langs;    // the help languages
    BreakPoint brk;     // the break point
    LogFile log;        // the simulation log
    Monitors monitors;  // scope, calendar and queue windows
    SubMenu file_sub{{"New", "Open", "Save       F2", "save As", separator_row(13), "Print", "Edit Text  F4",
                      "Info", separator_row(13), "Quit"},
                     std::vector<bool>(10, true),
                     1,
                     0,
                     13};  // the File submenu and its position
    SubMenu test_sub{{"pReferences", separator_row(11), "Places", "Transitions", separator_row(11),
                      "Log File  ", "Break Point"},
                     std::vector<bool>(7, true),
                     1,
                     0,
                     11};               // the Test submenu and its position
    int open_format = 1;                // the Open dialog's chosen format row
    int save_format = 1;                // the Save/Export dialog's chosen format row
    int linenr = 1;                     // where Edit Text opens the editor: line
    int rownr = 1;                      // and column (the place of the last syntax error)
    bool load_failed = false;           // the last load failed: Save does not write the empty model over it
    bool reported_ini = false;          // a settings file that could not be written was reported
    bool arguments = false;             // the program was started with command-line arguments
    BuildConfig build;                  // the build's memory configuration, for Model Info
    ModelFileOps files = disk_files();  // the file operations of loading and saving
};

}  // namespace quorla
