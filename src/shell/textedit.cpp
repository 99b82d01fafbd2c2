// File/Edit Text and F4: the model file edited as text and read back.
#include "editor/editor.h"
#include "shell/app.h"
#include "shell/filemenu.h"
#include "shell/modelio.h"
#include "toolkit/editor.h"

namespace quorla {

void texteditor(App& app) {
    ShellState& sh = app.shellstate;
    if (app.modify2 || app.modify3) {
        if (!savefile(app)) return;  // the edits would be lost: the text is not opened
        sh.linenr = sh.rownr = 1;
    }
    const std::string dir = model_dir(app);
    EditRequest req;
    req.rows = maxedit;
    req.title = "EDIT";
    req.dir = dir;
    req.name = app.filename;
    req.line = sh.linenr;
    req.col = sh.rownr;
    const EditResult r = editfile(app.tk, req, &app.filename);
    if (!r.saved) return;
    (void)open_model_file(app, dir, app.filename, ViewFit::Keep);
    redraw_model(app);
}

}  // namespace quorla
