// The shell's own state, one member of the application: settings, help languages, the Test menu's
// break point and log, the monitoring windows, and the file dialogs' memories.
#pragma once

#include <string>

#include "shell/monitors.h"
#include "shell/settings.h"
#include "shell/testmenu.h"
#include "toolkit/menus.h"

namespace quorla {

struct ShellState {
    Languages langs;            // the help languages
    BreakPoint brk;             // the break point
    LogFile log;                // the simulation log
    Monitors monitors;          // scope, calendar and queue windows
    SubMenu file_sub;           // the File submenu and its position
    SubMenu test_sub;           // the Test submenu and its position
    int open_format = 1;        // the Open dialog's chosen format row
    int save_format = 1;        // the Save/Export dialog's chosen format row
    int linenr = 1;             // where Edit Text opens the editor: line
    int rownr = 1;              // and column (the place of the last syntax error)
    std::string saved_dir;      // where the model was loaded from or last saved to; empty: path
    bool load_failed = false;   // the last load failed: Save does not write the empty model over it
    bool reported_ini = false;  // a settings file that could not be written was reported
};

}  // namespace quorla
