/*
 * Shows the Options dialog, which changes settings in place, then carries them into the exit
 * animation flag and the view, whose scale must be up to date before the net area is redrawn.
 */
#include "shell/optionsmenu.h"

#include "editor/editor.h"
#include "shell/app.h"
#include "shell/modelio.h"

namespace quorla {

void view_takes_zoom(App& app) {
    View& v = app.view;
    v.pzoom = zoom_row(v.scrfx);
    v.update_scale();
    v.clamp_scroll();
}

void follow_fast_start(App& app) {
    app.tk.exit_options.skip_animation = app.shellstate.arguments || app.settings.faststartc;
}

void prefsmenu(App& app) {
    options_dialog(app.settings_refs(), app.shellstate.langs);
    follow_fast_start(app);
    view_takes_zoom(app);
    EditorContext c = app.editor_context();
    xscroll(c);
    draw_scroll_bars(app);
}

}  // namespace quorla
