/*
 * Fills the application's hooks with lambdas that call into the shell, and runs the shell's part
 * of the start-up. The hooks hold references to the App and the shell's parts, so both must
 * outlive every later call through them. The start-up loads the settings first, because the logo
 * and the remembered folder and file depend on them.
 */
#include "shell/install.h"

#include "analysis/analysis.h"
#include "platform/files.h"
#include "shell/app.h"
#include "shell/filemenu.h"
#include "shell/logo.h"
#include "shell/modelio.h"
#include "shell/optionsmenu.h"
#include "shell/testmenu.h"
#include "toolkit/exit.h"

namespace quorla {

void install_shell(App& app, ShellParts& parts) {
    app.services = &parts.editor_services;
    app.shell.filemenu = [&app] { filemenu(app); };
    app.shell.testmenu = [&app] { testmenu(app); };
    app.shell.prefsmenu = [&app] { prefsmenu(app); };
    app.shell.saveini = [&app] {
        if (!saveini(app.settings_refs(), app.filename, model_dir(app)))
            report_write_failure(app, app.shellstate.reported_ini);
    };
    app.shell.copyright = [&app] { copyright(app.tk); };
    AnalysisServices& services = parts.analysis_services;
    // Each analysis hook keeps its own copy of this lambda, but the copies hold references: the
    // context is built anew from the live objects at every call.
    const auto context = [&app, &services] {
        return AnalysisContext{app.tk, app.net, app.engine, app.analysis_state, services};
    };
    app.analysis.solvedist = [context] { solvedist(context()); };
    app.analysis.solvemean = [context] { solvemean(context()); };
    app.analysis.solvetrial = [context] { solvetrial(context()); };
    app.analysis.solveanalyze = [context] { solveanalyze(context()); };
    app.tk.on_close = [&app] { quit(app); };
}

void shell_start_stages(App& app, const std::vector<std::string>& args) {
    Toolkit& tk = app.tk;
    announce_stage("Ini-file error");
    (void)loadini(app.settings_refs());  // a missing file leaves every default
    view_takes_zoom(app);
    announce_stage("Language error");
    getlanguage(app.shellstate.langs, tk);
    announce_stage("Logo error");
    app.shellstate.arguments = !args.empty();
    follow_fast_start(app);
    logo(tk, args.empty() && !app.settings.faststartc);
    const Settings& s = app.settings;
    // A remembered file is of use only with its folder, so either switch brings the folder back.
    if (s.oldpathc || s.oldfilec) app.path = s.oldpathname;
    // A folder written by hand without its closing "/" is still that folder.
    if (!app.path.empty() && app.path.back() != '/') app.path += '/';
    if (s.oldfilec && !s.oldfilename.empty()) app.filename = s.oldfilename;
    // Tested last, on the finished path: a folder that is gone gives way to basedir, while
    // filename stays as set.
    if (!directory_exists(app.path)) app.path = app.basedir;
}

}  // namespace quorla
