// The Test submenu and its dialogs: Preferences (seed and settling), Log-File and Break Point.
#include "shell/testmenu.h"

#include <cmath>

#include "base/numtext.h"
#include "net/distributions.h"
#include "net/measures.h"
#include "platform/files.h"
#include "shell/app.h"
#include "shell/drawing.h"
#include "shell/modelio.h"
#include "shell/statistics.h"
#include "shell/submenu.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/editor.h"
#include "toolkit/lists.h"
#include "toolkit/textout.h"

namespace quorla {
namespace {

/// Rows of the Test submenu.
enum TestRow : int { Preferences = 1, Places = 3, Transitions = 4, LogRow = 6, BreakRow = 7 };

/// True when a dialog pass ended on Ok, Cancel, Esc or Enter.
bool closing(Toolkit& tk) {
    const int k = tk.input.key;
    return tk.dialog.act == Act::Ok || tk.dialog.act == Act::Cancel || k == Key::Escape || k == Key::Enter;
}

void preferences(App& app) {
    Toolkit& tk = app.tk;
    const Comp settle = app.net.settle;
    tk.dialog.act = 0;
    tk.dialog.first = true;
    tk.input.key = Key::None;  // the key that chose the row is not the dialog's
    run_dialog(tk, DialogFrame{210, 180, 220, 120, "Preferences", true}, [&] {
        default_font(tk);
        if (tk.dialog.first) {
            outstr(tk, 15, 35, "SEED", tk.colours.cframe, no_bar);
            outstr(tk, 15, 55, "SETTLE", tk.colours.cframe, no_bar);
        }
        (void)whole_number_field(tk, 75, 35, app.engine.rng.startseed, 15, 0, 1, 4294967295.0);
        (void)whole_number_field(tk, 75, 55, app.net.settle, 15, 0, 0, std::nextafter(kSettleEnd, 0.0));
        buttonact(tk, 15, 80, 80, 20, "Ok");
        buttonact(tk, 115, 80, 80, 20, "Cancel");
        return closing(tk);
    });
    tk.dialog.act = 0;
    // A model whose file holds its settling time has changed with it.
    if (app.net.settle != settle && app.net.settle_line) app.modify2 = true;
}

void test_action(App& app, int row) {
    const std::string dir = model_dir(app);
    switch (row) {
        case Preferences:
            preferences(app);
            break;
        case Places:
            if (!showplatzresult(app.tk, app.net, app.engine, dir, app.filename)) return;
            break;
        case Transitions:
            if (!showtransresult(app.tk, app.net, app.engine, dir, app.filename)) return;
            break;
        case LogRow:
            logmenu(app);
            break;
        case BreakRow:
            breakmenu(app);
            break;
        default:
            break;
    }
}

}  // namespace

void testmenu(App& app) {
    run_submenu(app.tk, app.menubar, 2, app.shellstate.test_sub, [&](int row) { test_action(app, row); });
}

}  // namespace quorla
