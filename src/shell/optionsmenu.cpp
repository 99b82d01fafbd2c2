#include "shell/optionsmenu.h"

#include "editor/editor.h"
#include "shell/app.h"
#include "shell/modelio.h"

namespace quorla {

void prefsmenu(App& app) {
    options_dialog(app.settings_refs(), app.shellstate.langs);
    View& v = app.view;
    v.scrfx = app.editor_settings.scrfx;
    v.pzoom = v.scrfx == 50 ? 3 : v.scrfx == 20 ? 2 : 1;
    v.update_scale();
    v.clamp_scroll();
    EditorContext c = app.editor_context();
    xscroll(c);
    draw_scroll_bars(app);
}

}  // namespace quorla
