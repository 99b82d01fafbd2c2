// The application's state: one struct that owns the state structs of the program. Functions take
// the parts they need; only the menu-level entry points take the whole.
#pragma once

#include <functional>
#include <memory>

#include "analysis/state.h"
#include "editor/context.h"
#include "editor/display.h"
#include "editor/document.h"
#include "editor/settings.h"
#include "editor/state.h"
#include "editor/view.h"
#include "net/engine.h"
#include "net/records.h"
#include "shell/settings.h"
#include "shell/shellstate.h"
#include "toolkit/menus.h"
#include "toolkit/toolkit.h"

namespace quorla {

/// The menu-level entry points of the shell that the main loop calls; the shell installs them.
struct ShellEntries {
    std::function<void()> filemenu;   // the File submenu
    std::function<void()> testmenu;   // the Test submenu
    std::function<void()> prefsmenu;  // the Options dialog
    std::function<void()> saveini;    // writes the settings file
    std::function<void()> copyright;  // the About box
};

/// The analyses' dialogs that the Solve submenu opens; the analysis installs them.
struct AnalysisEntries {
    std::function<void()> solvedist;     // Distribution Characteristics
    std::function<void()> solvemean;     // Exact Mean Values
    std::function<void()> solvetrial;    // Experiment
    std::function<void()> solveanalyze;  // Reachability
};

/// The application. Its Document part holds basedir, path, filename, loadflag, modify2 and modify3.
struct App : Document {
    explicit App(Toolkit& toolkit) : tk(toolkit) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Toolkit& tk;
    Net net;
    NetDisplay display;  // the engine's front end; attached to the editor context
    Engine engine{net, &display};
    EditorSettings editor_settings;  // view flags and net colours (the shell's settings hold them)
    View view;
    EditorState editor;
    EditorServices* services = nullptr;  // the shell's implementation of what the editor asks for
    ShellEntries shell;                  // the shell's menus, once installed
    AnalysisEntries analysis;            // the analyses' dialogs, once installed
    AnalysisState analysis_state;        // what the analyses keep between their dialogs
    bool load_save_exit = false;         // a second command-line argument: load, save and exit

    MenuBar menubar{{"", "File", "Test", "Solve", "Options", "Help"},
                    {false, true, false, false, true, true}};
    SubMenu solvemenu_state{{"Distribution", "Mean Values", "Experiment", separator_row(12), "Reachability"},
                            {true, true, true, true, true},
                            1,
                            0,
                            12};
    SubMenu viewmenu_state{{"Options", "Save"}, {true, true}, 1, 0, 7};
    SubMenu helpmenu_state{{"Help      F1", "About"}, {true, true}, 1, 0, 12};

    Settings settings;      // the shell's own settings; the rest of the settings file lives beside it
    ShellState shellstate;  // the shell's state: languages, break point, log, monitors, file dialogs

    /// Everything the settings file holds.
    [[nodiscard]] SettingsRefs settings_refs() {
        return SettingsRefs{settings, editor_settings, view, engine.display, tk};
    }

    /// The editor's view of this state; valid while services is set.
    [[nodiscard]] EditorContext editor_context() {
        return EditorContext{tk, net, engine, view, editor, editor_settings, *this, *services};
    }
};

}  // namespace quorla
