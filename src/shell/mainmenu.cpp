/*
 * Runs three submenus by handing run_submenu a callback that turns the chosen row into an action,
 * mostly a hook of the App. A hook that is not set is skipped, so its row starts nothing. The
 * Solve callback does more: after each choice it shows the run again and renews the state of its
 * trial row.
 */
#include "shell/mainmenu.h"

#include "editor/editor.h"
#include "shell/submenu.h"
#include "toolkit/help.h"

namespace quorla {
void solvemenu(App& app) {
    SubMenu& sub = app.solvemenu_state;
    const auto experiment_allowed = [&] {
        return !app.net.varx.element.empty() || !app.net.vary.element.empty();
    };
    // Rows count from 1 but active from 0, so active[2] belongs to row 3, which needs an element
    // in varx or vary.
    sub.active[2] = experiment_allowed();
    run_submenu(app.tk, app.menubar, app.tk.menu.pmen, sub, [&](int row) {
        if (row == 1 && app.analysis.solvedist) app.analysis.solvedist();
        if (row == 2 && app.analysis.solvemean) app.analysis.solvemean();
        if (row == 3 && sub.active[2] && app.analysis.solvetrial) app.analysis.solvetrial();
        if (row == 5 && app.analysis.solveanalyze) app.analysis.solveanalyze();
        // The analyses leave the run where their last run ended: the screen shows it there.
        EditorContext c = app.editor_context();
        show_run(c);
        sub.active[2] = experiment_allowed();
    });
}

void viewmenu(App& app) {
    run_submenu(app.tk, app.menubar, app.tk.menu.pmen, app.viewmenu_state, [&](int row) {
        if (row == 1 && app.shell.prefsmenu) app.shell.prefsmenu();
        if (row == 2 && app.shell.saveini) app.shell.saveini();
    });
}

void helpmenu(App& app) {
    run_submenu(app.tk, app.menubar, app.tk.menu.pmen, app.helpmenu_state, [&](int row) {
        if (row == 1) help(app.tk, "0.");
        if (row == 2 && app.shell.copyright) app.shell.copyright();
    });
}

}  // namespace quorla
