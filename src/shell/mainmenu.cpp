#include "shell/mainmenu.h"

#include "toolkit/help.h"
#include "toolkit/menus.h"
#include "toolkit/poll.h"

namespace quorla {
namespace {

/// Runs a submenu under the current title until it is left; action runs each chosen row.
template <typename Action>
void run_submenu(App& app, SubMenu& sub, Action action) {
    Toolkit& tk = app.tk;
    for (;;) {
        setsub(tk, menpos(app.menubar, tk.menu.pmen), sub);
        const int result = getsub(tk, app.menubar, sub);
        takesub(tk);
        if (result != Key::Enter) return;
        action(sub.top + sub.sel);
    }
}

}  // namespace

void solvemenu(App& app) {
    SubMenu& sub = app.solvemenu_state;
    const auto experiment_allowed = [&] {
        return !app.net.varx.element.empty() || !app.net.vary.element.empty();
    };
    sub.active[2] = experiment_allowed();
    run_submenu(app, sub, [&](int row) {
        if (row == 1 && app.analysis.solvedist) app.analysis.solvedist();
        if (row == 2 && app.analysis.solvemean) app.analysis.solvemean();
        if (row == 3 && sub.active[2] && app.analysis.solvetrial) app.analysis.solvetrial();
        if (row == 5 && app.analysis.solveanalyze) app.analysis.solveanalyze();
        sub.active[2] = experiment_allowed();
    });
}

void viewmenu(App& app) {
    run_submenu(app, app.viewmenu_state, [&](int row) {
        if (row == 1 && app.shell.prefsmenu) app.shell.prefsmenu();
        if (row == 2 && app.shell.saveini) app.shell.saveini();
    });
}

void helpmenu(App& app) {
    run_submenu(app, app.helpmenu_state, [&](int row) {
        if (row == 1) help(app.tk, "0.");
        if (row == 2 && app.shell.copyright) app.shell.copyright();
    });
}

}  // namespace quorla
