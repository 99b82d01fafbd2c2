#include "shell/modelio.h"

#include <algorithm>

#include "editor/editor.h"
#include "platform/files.h"
#include "shell/app.h"
#include "shell/selectors.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/menus.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// True when some place or transition has no grid position yet.
bool has_unplaced(const Net& net) {
    for (Index p = 1; p <= net.npla(); ++p)
        if (net.pla[p].x == 0 || net.pla[p].y == 0) return true;
    for (Index t = 1; t <= net.ntra(); ++t)
        if (net.tra[t].x == 0 || net.tra[t].y == 0) return true;
    return false;
}

/// Sets up a freshly loaded net: placing, the view, benchmark, seeds and the run. A net that
/// settles is on the screen first: its settling may take long, and shows that it waits.
void start_loaded_model(App& app, ViewFit fit) {
    EditorContext c = app.editor_context();
    if (app.editor_settings.loadc && has_unplaced(app.net)) autoplace(c, false);
    if (fit == ViewFit::Fit) autozoom(app.net, app.view);
    if (app.net.settle > 0) {
        after_model_change(app);  // no window of the model before stays over the new one
        redraw_model(app);
    }
    app.engine.getspeed();
    initrnd(app.engine.rng);
    app.engine.initsim(false);
}

/// The remarks work file in the current directory, erased at the end of the run. It is a copy for
/// the user's eyes only (the model keeps its remarks), so a directory that cannot be written costs
/// nothing.
std::string remarks_file(App& app) {
    std::string file = current_directory() + "quorla.rem";
    auto& work = app.tk.work_files;
    if (std::find(work.begin(), work.end(), file) == work.end()) work.push_back(file);
    return file;
}

/// An element number that lies beyond the net goes back to the first element.
void keep_within(Index& e, Index count) {
    if (e == 0 || e > count) e = 1;
}

}  // namespace

std::string model_dir(const App& app) {
    return app.shellstate.saved_dir.empty() ? app.path : app.shellstate.saved_dir;
}

void pin_model_dir(App& app) { app.shellstate.saved_dir = model_dir(app); }

bool open_model_file(App& app, const std::string& dir, const std::string& name, ViewFit fit) {
    // The model is named as the file found on disk, so that a save writes over the file read.
    app.filename = resolve_name(dir + name).substr(dir.size());
    app.shellstate.saved_dir = dir;
    const LoadResult r = loadmodel(dir + name, app.net, remarks_file(app), app.shellstate.files);
    app.modify2 = app.modify3 = false;
    app.loadflag = r.loaded();
    app.syntax = r.error.has_value();
    app.shellstate.load_failed = !r.loaded();
    if (!r.opened) clearmodel(app.net);
    if (r.loaded()) start_loaded_model(app, fit);
    if (!r.loaded()) app.engine.initsim(false);  // the run of the empty model: no tokens, no calendar
    after_model_change(app);
    if (!r.opened) ok(app.tk, 215, 205, "Can`t open file");
    if (r.error) {
        app.shellstate.linenr = r.error->line;
        app.shellstate.rownr = r.error->column;
        redraw_model(app);  // the emptied model behind the window
        show_syntax_error(app.tk, app.editor_settings.colours, *r.error);
    }
    return app.loadflag;
}

bool save_model_as(App& app, const std::string& dir, const std::string& name) {
    bool saved = false;
    {
        // The text is made in memory at once: the strip shows the save begun, and done.
        ProgressStrip strip(app.tk, "Saving Model ...");
        saved = savemodel(dir, name, app.net, app.shellstate.files);
        if (saved) strip.show(1.0);
    }
    if (!saved) {
        ok(app.tk, 215, 205, "Can`t create file");
        return false;
    }
    // A name typed with a folder in it names where the model lives from now on.
    const std::string file = model_file_name(dir, name);
    app.filename = name_part(file);
    app.shellstate.saved_dir = directory_part(file);
    app.shellstate.load_failed = false;
    app.modify2 = app.modify3 = false;
    show_model_name(app);  // a backup, or a name without its extension, was saved as the .pel file
    return true;
}

void after_model_change(App& app) {
    EditorContext c = app.editor_context();
    restoreall(c);
    EditorState& ed = app.editor;
    ed.movetyp = ed.oldmovetyp = Selection::None;
    ed.movepos = ed.oldmovepos = 0;
    ed.markflag = false;
    ShellState& sh = app.shellstate;
    const Net& net = app.net;
    keep_within(sh.brk.breakp, observed_count(net, sh.brk.breakf));
    keep_within(sh.monitors.viewplatz, net.npla());
    keep_within(app.engine.watch.messnr, observed_count(net, app.engine.watch.fxy2));
    keep_within(app.engine.watch.messnr0, net.npla());
    sh.brk.element_list = {};  // the lists are filled anew when their dialogs open
    sh.monitors.place_list = {};
    sh.monitors.scope.element_list = {};
    refresh_menubar(app);
}

void draw_scroll_bars(App& app) {
    Toolkit& tk = app.tk;
    DrawStateGuard guard(tk.screen);
    activewindow(tk, 0);
    View& v = app.view;
    const bool first = tk.dialog.first;
    tk.dialog.first = true;  // the sliders only draw themselves
    tk.input.key = Key::None;
    (void)slider(tk, v.xpix2 + 1, v.ypix1, 22, v.ypix2 - v.ypix1 + 2, v.dfy, v.scrfy, kGridCells, 1);
    (void)slider(tk, v.xpix1 - 2, v.ypix2 + 1, v.xpix2 - v.xpix1 + 4, 20, v.dfx, v.scrfx, kGridCells, 2);
    tk.dialog.first = first;
}

void show_model_name(App& app) {
    DrawStateGuard guard(app.tk.screen);
    app.tk.screen.set_full_viewport();  // the status line, wherever the save was asked for
    EditorContext c = app.editor_context();
    showstep2(c);
}

void redraw_model(App& app) {
    EditorContext c = app.editor_context();
    xscroll(c);
    draw_scroll_bars(app);
    showstep(c);
    showstep2(c);
}

void rebuild_main_screen(App& app) {
    Toolkit& tk = app.tk;
    DrawStateGuard guard(tk.screen);
    activewindow(tk, 0);
    setmenu(tk, app.menubar);
    outstr(tk, 489, 4, "Quorla 1.35", tk.colours.cscomand, no_bar);
    EditorContext c = app.editor_context();
    setstatus(c);
    showstatus(c);
    xscroll(c);
    draw_scroll_bars(app);
    // The zoom buttons in the corner between the scroll bars: the full-screen pictures cover them.
    const View& v = app.view;
    const bool first = tk.dialog.first;
    tk.dialog.first = true;  // the buttons only draw themselves
    int unused = 0;
    buttonact(tk, v.xpix2 + 1, v.ypix2 + 1, 22, 10, "+", unused);
    buttonact(tk, v.xpix2 + 1, v.ypix2 + 11, 22, 10, "-", unused);
    tk.dialog.first = first;
}

void refresh_menubar(App& app) {
    // A title whose bar is highlighted (a load from the File menu) keeps its text readable on it.
    const bool lit = app.tk.menu.lit != 0 && app.tk.menu.lit == app.tk.menu.pmen;
    freshmenu(app.tk, app.menubar, !lit, app.loadflag && app.net.ntra() > 0);
}

void report_write_failure(App& app, bool& reported) {
    if (reported) return;
    reported = true;
    ok(app.tk, 215, 205, "Can`t create file");
}

}  // namespace quorla
