#include "shell/application.h"

#include <filesystem>
#include <iostream>

#include "editor/editor.h"
#include "net/edits.h"
#include "platform/files.h"
#include "shell/mainmenu.h"
#include "shell/modelfiles.h"
#include "shell/modelio.h"
#include "toolkit/dialog.h"
#include "toolkit/editor.h"
#include "toolkit/menus.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

#include "shell/install.h"

namespace quorla {
namespace {

/// The directory part of a command-line model name, made absolute against the current directory
/// (in path), and the name.
void split_argument(App& app, const std::string& arg) {
    const std::size_t slash = arg.find_last_of('/');
    app.filename = slash == std::string::npos ? arg : arg.substr(slash + 1);
    if (slash == std::string::npos) return;
    const std::string dir = arg.substr(0, slash + 1);
    // An absolute directory keeps ".." of the file dialogs and the remembered path meaningful.
    std::string normal = std::filesystem::path(dir.front() == '/' ? dir : app.path + dir).lexically_normal();
    if (normal.empty() || normal.back() != '/') normal += '/';
    app.path = normal;
}

void analysis_defaults(App& app) {
    Watch& w = app.engine.watch;
    w.fxy = 1, w.fxy2 = 1, w.messnr = 1, w.messnr0 = 1;
}

/// The main screen: menu bar with the title, status line, tool bar and the net area.
void main_screen(App& app) {
    Toolkit& tk = app.tk;
    EditorContext c = app.editor_context();
    setmenu(tk, app.menubar);
    outstr(tk, 489, 4, "Quorla 1.35", tk.colours.cscomand, no_bar);
    quorla::freshmenu(tk, app.menubar, app.loadflag && app.net.ntra() > 0);
    app.editor.mx = app.editor.my = app.view.scrfx / 2;
    setstatus(c);
    showstatus(c);
    xscroll(c);
}

/// The load-save-exit of a second command-line argument.
[[noreturn]] void save_and_exit(App& app) {
    if (!savemodel(app.path, app.filename, app.net)) {
        std::cerr << "Can`t save " << model_file_name(app.path, app.filename) << std::endl;
        throw ProgramExit{1};
    }
    bye(app.tk);
}

}  // namespace

void start_application(App& app, const std::vector<std::string>& args, const BuildConfig& config) {
    app.path = app.basedir;
    shell_start_stages(app, args);
    announce_stage("Array error");
    const std::optional<Index> n = array_count(config.largest_free_block, config.pmode);
    if (!n) {
        // The stage file keeps "Array error"; an end for want of memory is a failure, exit code 1.
        std::cout << "Heap-Error 1" << std::endl;
        throw ProgramExit{1};
    }
    app.net.capacity = Capacities::from_count(*n);
    app.shellstate.build = config;  // Model Info tells this build's mode and memory
    finish_stages();
    app.editor_settings.derive_colours(app.tk.colours.cedge1, app.tk.colours.cwindow);
    clearmodel(app.net);
    analysis_defaults(app);
    if (!args.empty()) {
        app.path = current_directory();
        split_argument(app, args[0]);
    }
    if (!directory_exists(app.path)) app.path = app.basedir;
    set_model_dir(app, app.path);
    app.load_save_exit = args.size() >= 2;
    main_screen(app);
    // A model named on the command line, or the remembered one when "open last file" is set (a
    // remembered file that is gone is no error: the start goes on with the empty model).
    const bool remembered = args.empty() && app.settings.oldfilec && file_exists(app.path + app.filename);
    if (args.empty() && !remembered) return;
    if (open_model_file(app, app.path, app.filename)) {
        if (app.load_save_exit) save_and_exit(app);
    } else {
        app.filename = "noname.pel";
        app.shellstate.linenr = app.shellstate.rownr = 1;  // the failed file is not the one edited
    }
    main_screen(app);
}

void main_loop(App& app) {
    Toolkit& tk = app.tk;
    for (;;) {
        if (app.editor.editflag) {
            EditorContext c = app.editor_context();
            editnet(c);
            open_on_press(tk, app.menubar);
        }
        getmenu(tk, app.menubar);
        if (tk.input.key == Key::Escape) {
            app.editor.editflag = true;
            takemenu(tk, app.menubar);
            continue;
        }
        switch (tk.menu.pmen) {
            case 1:
                if (app.shell.filemenu) app.shell.filemenu();
                break;
            case 2:
                if (app.menubar.active[2] && app.shell.testmenu) app.shell.testmenu();
                break;
            case 3:
                if (app.menubar.active[3]) solvemenu(app);
                break;
            case 4:
                viewmenu(app);
                break;
            case 5:
                helpmenu(app);
                break;
            default:
                break;
        }
    }
}

int run_application(int argc, char** argv, const BuildConfig& config, const HostFactory& open_host) {
    std::unique_ptr<Host> host;
    std::unique_ptr<Toolkit> tk;
    std::unique_ptr<App> app;
    bool started = false;  // the start-up stages are over
    try {
        tk = initwin(config, open_host, host);
        app = std::make_unique<App>(*tk);
        app->basedir = tk->basedir = executable_directory();
        ShellParts parts(*app);
        install_shell(*app, parts);
        EditorContext context = app->editor_context();
        app->display.attach(&context);
        start_application(*app, std::vector<std::string>(argv + 1, argv + argc), config);
        started = true;
        mouse_cursor(*tk, true);
        show_frame(*tk, true);
        main_loop(*app);
    } catch (const ProgramExit& exit) {
        // Ctrl-Q during the start is an orderly end: the stage file names failed stages only.
        if (exit.code == 0 && !started) finish_stages();
        return finish_exit(tk.get(), exit.code);
    }
}

}  // namespace quorla
