// The whole net drawn over the full screen, written as a PCX picture or printed as a screen
// hardcopy, and the main screen built again afterwards.
#include "editor/editor.h"
#include "editor/paint.h"
#include "shell/app.h"
#include "shell/filemenu.h"
#include "shell/modelio.h"
#include "toolkit/menus.h"
#include "toolkit/photo.h"
#include "toolkit/printer.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// Draws the net at the current zoom and scroll position over the whole screen.
void draw_full_screen(App& app) {
    Toolkit& tk = app.tk;
    DrawStateGuard guard(tk.screen);
    activewindow(tk, 0);
    const std::uint8_t carea = app.editor_settings.colours.carea;
    boxcol(tk, 0, 0, Screen::max_x, Screen::max_y, carea);
    tk.screen.set_color(tk.colours.cedge2);
    tk.screen.rectangle(3, 2, Screen::max_x - 3, Screen::max_y - 2);
    View& v = app.view;
    const View kept = v;
    v.xpix1 = 3, v.ypix1 = 2, v.xpix2 = Screen::max_x - 3, v.ypix2 = Screen::max_y - 2;
    v.update_scale();
    // The picture is the net alone, without the grid, and whole: no window lies over it, so a
    // progress strip open for printing keeps no token mark or activity fill out of it.
    std::vector<int> windows{0};
    std::swap(windows, tk.windows.order);
    EditorContext c = app.editor_context();
    const Net& net = app.net;
    for (Index t = 1; t <= net.ntxt(); ++t) painttext(c, t);
    for (Index p = 1; p <= net.npla(); ++p) paintplatz(c, p);
    for (Index t = 1; t <= net.ntra(); ++t) painttransk(c, t);
    std::swap(windows, tk.windows.order);
    v = kept;
}

}  // namespace

bool printnet(App& app, const std::string& name, int mode) {
    Toolkit& tk = app.tk;
    draw_full_screen(app);
    bool written = true;
    if (mode == 0 || mode == 1) {
        written = savepcx(tk, name, mode == 0 ? PcxMode::BlackWhite : PcxMode::Colour);
    } else if (printerready(tk)) {
        hardcopy(tk, tk.printer.printertype, false);
    } else {
        printererror(tk);
    }
    rebuild_main_screen(app);
    return written;
}

}  // namespace quorla
