// The Log-File and Break Point dialogs of the Test menu.
#include "base/numtext.h"
#include "net/measures.h"
#include "shell/app.h"
#include "shell/drawing.h"
#include "shell/modelio.h"
#include "shell/selectors.h"
#include "shell/testmenu.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/editor.h"
#include "toolkit/lists.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

enum class LogExit { Close, Edit };

/// One opening of the Log-File dialog. The log is (re)opened only when the user confirms it: a name
/// ended with Enter, cLear, or Ok. Looking, ticking a box and Cancel leave every file as it was, so a
/// log of an earlier run under the shown name is not emptied by opening the dialog.
LogExit log_dialog(App& app) {
    Toolkit& tk = app.tk;
    LogFile& log = app.shellstate.log;
    LogExit exit = LogExit::Close;
    tk.dialog.act = 0;
    tk.dialog.first = true;
    tk.input.key = Key::None;  // the key that chose the row is not the dialog's
    run_dialog(tk, DialogFrame{205, 192, 240, 145, "Log-File", true}, [&] {
        default_font(tk);
        buttoncheck(tk, 20, 108, "marking", log.nmarkc);
        buttonradio(tk, 20, 56, {"off", "on"}, log.logr, true);
        // A file name, blanks and all; Enter confirms it.
        const bool named =
            input(tk, 20, 36, log.name, 12, input_colours(tk), true) && tk.input.key == Key::Enter;
        int& act = tk.dialog.act;
        if (act == Act::Edited) act = 0;
        buttonact(tk, 135, 30, 80, 20, "Ok");
        buttonact(tk, 135, 55, 80, 20, "Cancel");
        buttonact(tk, 135, 80, 80, 20, "Edit");
        buttonact(tk, 135, 105, 80, 20, "cLear");
        if (tk.input.key == Key::Escape) act = Act::Cancel;
        if (act == Act::Cancel) return true;
        if (act == Act::Ok) {
            (void)open_log(tk, log, app.net, model_dir(app), LogStart::Continue);
            return true;
        }
        if (act == button_code("Edit")) {
            exit = LogExit::Edit;
            return true;
        }
        const bool clear = act == button_code("cLear");
        if (named || clear)
            (void)open_log(tk, log, app.net, model_dir(app), clear ? LogStart::Fresh : LogStart::Continue);
        act = 0;
        return false;
    });
    tk.dialog.act = 0;
    return exit;
}

/// Builds the element list of the break point's observation kind.
void fill_elements(ListState& list, const Net& net, int kind, bool keep) {
    const int chosen = list.chosen() + 1;
    list.entries = observed_names(net, kind);
    if (!keep || chosen < 1 || chosen > list.n()) {
        list.top = 0;
        list.sel = 1;
    }
}

/// The break range check boxes: within excludes below and above.
void range_boxes(Toolkit& tk, BreakPoint& b) {
    const bool below = b.brc1, above = b.brc2, within = b.brc3;
    buttoncheck(tk, 25, 123, "", b.brc1);
    buttoncheck(tk, 98, 123, "", b.brc3);
    buttoncheck(tk, 171, 123, "", b.brc2);
    if (b.brc3 && !within) b.brc1 = b.brc2 = false;
    if ((b.brc1 && !below) || (b.brc2 && !above)) b.brc3 = false;
}

}  // namespace

void logmenu(App& app) {
    while (log_dialog(app) == LogExit::Edit) {
        LogFile& log = app.shellstate.log;
        EditRequest req;
        req.rows = maxedit;
        req.title = "Edit Log File";
        req.dir = model_dir(app);
        req.name = log_name(log.name);
        (void)editfile(app.tk, req);
        // The log goes on in the file just shown, edits and all.
        (void)open_log(app.tk, log, app.net, model_dir(app), LogStart::Append);
    }
}

void breakmenu(App& app) {
    Toolkit& tk = app.tk;
    BreakPoint& b = app.shellstate.brk;
    ListState kinds;
    kinds.entries = observation_names();
    position_list(kinds, Index(b.breakf), 4);
    fill_elements(b.element_list, app.net, b.breakf, false);
    position_list(b.element_list, b.breakp, 4);
    double r1 = b.breakr1, r2 = b.breakr2, delay = double(b.breakdelay);
    tk.dialog.act = 0;
    tk.dialog.first = true;
    tk.input.key = Key::None;  // the key that chose the row is not the dialog's
    run_dialog(tk, DialogFrame{212, 100, 217, 280, "Break Point", true}, [&] {
        default_font(tk);
        const char* captions[] = {"break value", "break point", "break range", "break delay", "break action"};
        for (int k = 0; k < 5; ++k) framestr(tk, 25, 40 + 40 * k, 178, 30, captions[k]);
        const int kind_before = b.breakf;
        selectbox(tk, 25, 45, kinds, 15, 4, 13);
        b.breakf = kinds.chosen() + 1;
        if (is_place_observation(kind_before) != is_place_observation(b.breakf)) {
            fill_elements(b.element_list, app.net, b.breakf, false);
            tk.dialog.first = true;  // the element box shows the new list
        }
        selectbox(tk, 25, 85, b.element_list, 15, 4, 13);
        b.breakp = Index(b.element_list.chosen() + 1);
        range_boxes(tk, b);
        if (number_field(tk, 45, 125, r1, 6, 0, 0, 1e30)) b.breakr1 = r1;
        if (number_field(tk, 117, 125, r2, 6, 0, 0, 1e30)) b.breakr2 = r2;
        if (number_field(tk, 25, 165, delay, 20, 0, 0, 9.2e18)) b.breakdelay = Comp(round_even(delay));
        buttoncheck(tk, 25, 203, "beep", b.beepc);
        buttoncheck(tk, 116, 203, "break", b.breakc);
        buttonact(tk, 15, 235, 80, 20, "Ok");
        buttonact(tk, 113, 235, 80, 20, "Cancel");
        const int k = tk.input.key;
        return tk.dialog.act == Act::Ok || tk.dialog.act == Act::Cancel || k == Key::Escape ||
               k == Key::Enter;
    });
    tk.dialog.act = 0;
}

}  // namespace quorla
