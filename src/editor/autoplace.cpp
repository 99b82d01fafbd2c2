// Automatic placing on the screen: the progress strip, the net drawn as it settles, the zoom fitted.
#include <cmath>

#include "editor/editor.h"
#include "editor/paint.h"
#include "editor/placing.h"
#include "net/edits.h"
#include "toolkit/poll.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

constexpr std::int64_t kFrameMs = 16;

/// The zoom shown while placing: the net's start pattern fits, within the zooms the view offers.
int placing_zoom(const Net& net) {
    const int s = int(std::sqrt(double(net.ntra() + net.npla()))) + 1;
    const int wanted = 5 * s;
    return wanted <= 10 ? 10 : wanted <= 20 ? 20 : 50;
}

}  // namespace

void autoplace(EditorContext& c, bool from_dialog) {
    Toolkit& tk = c.tk;
    const std::int64_t started = starttime(tk);
    activewindow(tk, 0);
    const bool rast = c.settings.rast;
    PlacingResult result;
    {
        ProgressStrip strip(tk, "Automatic Net Placing ...");
        strip.show(0.1);
        c.view.scrfx = placing_zoom(c.net);
        c.view.update_scale();
        c.view.clamp_scroll();
        c.settings.rast = false;
        xscroll(c);
        c.view.paintflag = false;
        std::int64_t last_draw = tk.host.now_ms();
        // The net is drawn at most once for each frame shown.
        const auto moved = [&] {
            const std::int64_t now = tk.host.now_ms();
            if (now - last_draw < kFrameMs) return;
            last_draw = now;
            c.view.paintflag = true;
            xscroll(c);
            c.view.paintflag = false;
            show_frame(tk);
        };
        const PlacingOptions options{c.ed.placer == 1, c.ed.startr, 200};
        result = place_net(c.net, options, moved, [&](double f) { strip.show(f); });
        recount_placed(c.net);
        autozoom(c.net, c.view);
        c.settings.rast = rast;
        c.view.paintflag = true;
    }
    if (from_dialog) c.doc.modify3 = true;
    // The cost, the passes and the seconds on the menu bar, left of its title at x 489.
    if (c.ed.placer == 1) {
        outreal(tk, 330, 3, result.total, 5, 0, tk.colours.cscomand, tk.colours.cwindow);
        outint(tk, 380, 3, result.passes, 4, tk.colours.cscomand, tk.colours.cwindow);
        outreal(tk, 430, 3, showtime(tk, started), 4, 0, tk.colours.cscomand, tk.colours.cwindow);
    }
}

}  // namespace quorla
