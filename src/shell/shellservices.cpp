/*
 * Carries the editor's requests to the shell's free functions, handing them the parts of the
 * application they work on. The scope, calendar and queue windows share one scheme: a set call
 * opens the window and stores its slot in the editor's flag, and the show calls redraw through
 * that slot, doing nothing while it is 0 or the window is closed. After an event the log comes
 * first, then the break point, then the three windows.
 */
#include "shell/shellservices.h"

#include "shell/app.h"
#include "shell/filemenu.h"
#include "shell/modelio.h"
#include "shell/monitors.h"
#include "shell/selectors.h"
#include "shell/testmenu.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// The slot of the window just opened, marked as a background window.
int keep_open(Toolkit& tk) {
    // Read before window 0 becomes current, because pwin then no longer names the new window.
    const int slot = tk.windows.pwin;
    tk.windows.win[slot].back = true;
    activewindow(tk, 0);
    return slot;
}

}  // namespace

template <class Show>
void ShellServices::refresh(int slot, Show show) {
    Toolkit& tk = app_.tk;
    if (slot == 0 || slot >= int(tk.windows.win.size()) || tk.windows.win[slot].dx == 0) return;
    const int before = tk.windows.pwin;
    activewindow(tk, slot);
    show();
    // If the earlier window is no longer open (dx is 0), window 0 becomes current instead.
    activewindow(tk, tk.windows.win[before].dx != 0 ? before : 0);
}

bool ShellServices::save_model() { return savefile(app_); }

// A line or column of 0 or less keeps the remembered one.
void ShellServices::textual_edit(int linenr, int rownr) {
    // The editor has found where its selected element stands in the file (after saving first).
    if (linenr > 0) app_.shellstate.linenr = linenr;
    if (rownr > 0) app_.shellstate.rownr = rownr;
    texteditor(app_);
}

// The quorla:: prefix is needed because the member hides the free function of the same name.
void ShellServices::eosmessage() { quorla::eosmessage(app_.tk, app_.engine); }

void ShellServices::after_event(Index t) {
    ShellState& sh = app_.shellstate;
    log_event(app_.tk, sh.log, app_.net, app_.engine, t);
    // A break that is hit only sets the engine's end state, so the windows below still show this
    // event.
    if (sh.brk.armed()) breakpoint(app_.tk, sh.brk, app_.net, app_.engine);
    showscope();
    showcalendar();
    showqueue();
}

void ShellServices::setscope() {
    quorla::setscope(app_.tk, app_.shellstate.monitors.scope, app_.net, app_.engine);
    app_.editor.scopeflag = keep_open(app_.tk);
}

void ShellServices::showscope() {
    refresh(app_.editor.scopeflag, [&] {
        quorla::showscope(app_.tk, app_.shellstate.monitors.scope, app_.net, app_.engine, app_.loadflag);
    });
}

void ShellServices::editscope() {
    const int slot = app_.editor.scopeflag;
    if (slot == 0) return;
    quorla::editscope(app_.tk, app_.shellstate.monitors.scope, slot, app_.net, app_.engine);
    app_.analysis_state.curves.curvenr = 0;  // the scope's observation replaces the analyses' curves
}

void ShellServices::setcalendar() {
    quorla::setcalendar(app_.tk);
    app_.editor.calflag = keep_open(app_.tk);
}

void ShellServices::showcalendar() {
    refresh(app_.editor.calflag, [&] {
        quorla::showcalendar(app_.tk, app_.net, app_.engine, app_.editor_settings.colours.ccal,
                             app_.loadflag);
    });
}

void ShellServices::setqueue() {
    quorla::setqueue(app_.tk);
    app_.editor.queueflag = keep_open(app_.tk);
}

void ShellServices::showqueue() {
    refresh(app_.editor.queueflag, [&] {
        quorla::showqueue(app_.tk, app_.net, app_.engine, app_.editor_settings.colours,
                          app_.editor_settings.tokenc, app_.shellstate.monitors.viewplatz);
    });
}

void ShellServices::editqueue() {
    const int slot = app_.editor.queueflag;
    if (slot != 0)
        quorla::editqueue(app_.tk, app_.shellstate.monitors, slot, app_.net, app_.engine,
                          app_.editor_settings.colours, app_.editor_settings.tokenc);
}

void ShellServices::element_deleted(const Renumbering& r) {
    ShellState& sh = app_.shellstate;
    const bool places = r.kind == ElementKind::Place;
    const auto follow = [&](Index& e) {
        const Index now = r.follow(e);
        // An element without a new number falls back to element 1.
        e = now == 0 ? 1 : now;
    };
    const bool break_on_places = is_place_observation(sh.brk.breakf);
    // The number in breakp counts places or transitions depending on breakf: with breakf 5,
    // deleting a transition leaves it alone.
    if ((places && break_on_places) || (r.kind == ElementKind::Transition && !break_on_places)) {
        follow(sh.brk.breakp);
        // Drops the old names; the break point dialog fills the list from the net when it opens.
        sh.brk.element_list = {};
    }
    if (places) {
        follow(sh.monitors.viewplatz);
        sh.monitors.place_list = {};
    }
    sh.monitors.scope.element_list = {};
}

void ShellServices::freshmenu() { refresh_menubar(app_); }

}  // namespace quorla
