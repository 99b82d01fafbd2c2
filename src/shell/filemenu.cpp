#include "shell/filemenu.h"

#include "base/text.h"
#include "editor/editor.h"
#include "export/exportnet.h"
#include "platform/files.h"
#include "shell/app.h"
#include "shell/filedialogs.h"
#include "shell/modelio.h"
#include "shell/statistics.h"
#include "shell/submenu.h"
#include "toolkit/dialog.h"
#include "toolkit/exit.h"
#include "toolkit/menus.h"
#include "toolkit/printer.h"
#include "toolkit/progress.h"

namespace quorla {
namespace {

/// The rows of the File submenu.
enum FileRow : int { New = 1, Open = 2, Save = 3, SaveAs = 4, Print = 6, EditText = 7, Info = 8, Quit = 10 };

/// Writes dir + "noname.pel" with one blank line, keeping a file of that name that holds anything as
/// its backup.
bool write_blank_model(App& app, const std::string& dir) {
    const ModelFileOps& ops = app.shellstate.files;
    const std::string file = dir + "noname.pel";
    const std::optional<std::string> previous = ops.exists(file) ? ops.read(file) : std::nullopt;
    const bool keep = previous && !blank_text(*previous);
    return ops.write(file, " \r\n", [&] { return !keep || ops.copy(file, dir + "noname.peb"); });
}

void new_model(App& app) {
    if (!save_edits(app)) return;
    if (!write_blank_model(app, app.path)) ok(app.tk, 215, 205, "Can`t create file");
    app.filename = "noname.pel";
    set_model_dir(app, app.path);
    app.shellstate.load_failed = false;
    app.loadflag = app.modify2 = app.modify3 = app.syntax = false;
    app.shellstate.linenr = app.shellstate.rownr = 1;  // Edit Text opens the new file at its top
    clearmodel(app.net);
    app.engine.initsim(false);  // the run of the empty model: no tokens, no calendar
    after_model_change(app);
    redraw_model(app);
}

/// Prints the net on the device of the settings: a screen hardcopy or a vector export to the port.
void print_model(App& app) {
    Toolkit& tk = app.tk;
    const int type = tk.printer.printertype;
    if (type <= 3 || type == 9) {
        ProgressStrip strip(tk, "Printing Model ...");
        (void)printnet(app, "", 2);
        return;
    }
    if (!printerready(tk)) {
        printererror(tk);
        return;
    }
    const ExportFormat format = type <= 5   ? ExportFormat::Pcl5
                                : type == 6 ? ExportFormat::Hpgl
                                : type == 7 ? ExportFormat::Hpgl2
                                            : ExportFormat::PostScript;
    std::string bytes;
    {
        ProgressStrip strip(tk, "Printing Model ...");
        const ExportSettings es{app.filename, app.settings.framec, app.editor_settings.arcwc};
        bytes = export_to_memory(app.net, format, es, [&](double f) { strip.show(f); }).output;
    }
    (void)print_job(tk, bytes);
}

/// Runs the action of a File row.
void file_action(App& app, int row) {
    switch (row) {
        case New:
            new_model(app);
            break;
        case Open:
            loadmenu(app);
            break;
        case Save:
            (void)savefile(app);
            break;
        case SaveAs:
            savemenu(app);
            break;
        case Print:
            print_model(app);
            break;
        case EditText:
            texteditor(app);
            break;
        case Info:
            showinfo(app.tk, app.net, app.engine, app.shellstate.build);
            break;
        case Quit:
            quit(app);
            break;
        default:
            break;
    }
}

}  // namespace

bool savefile(App& app) {
    // After a failed load the model is empty: an untouched one is not written over the file.
    if (app.shellstate.load_failed && !app.modify2 && !app.modify3) return true;
    return save_model_as(app, model_dir(app), app.filename);
}

bool save_edits(App& app) {
    if (!app.modify2 && !app.modify3) return true;
    if (cancel(app.tk, 215, 205, "SAVE EDITS ?")) {
        app.modify2 = app.modify3 = false;
        return true;
    }
    return savefile(app);
}

void quit(App& app) {
    if (!save_edits(app)) return;
    if (app.settings.saveinic && !saveini(app.settings_refs(), app.filename, model_dir(app)))
        report_write_failure(app, app.shellstate.reported_ini);
    bye(app.tk);
}

void filemenu(App& app) {
    // Test and Solve follow the model; the File title stays highlighted while its submenu is open.
    const auto fresh = [&app] { freshmenu(app.tk, app.menubar, app.loadflag && app.net.ntra() > 0); };
    fresh();
    run_submenu(app.tk, app.menubar, 1, app.shellstate.file_sub, [&](int row) {
        file_action(app, row);
        fresh();
    });
}

}  // namespace quorla
