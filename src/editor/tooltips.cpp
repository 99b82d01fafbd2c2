#include "editor/tooltips.h"

#include <string>

#include "editor/editor.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

struct Tip {
    int lo, hi;  // the band, inclusive at both ends
    const char* text;
    int wx, wy;  // tool-bar tooltips: where the window opens
};

// Tool-bar tooltips (x < 30) are numbered 1..14, menu-bar lines (y < 15) 15..20. Each tool-bar
// tooltip covers exactly the rows where its button is drawn and answers a press, so near a
// button's edge the tooltip never names its neighbour; between two buttons none is wanted.
constexpr Tip tool_tip(int k, const char* text, int wy) {
    return {tool_button_y(k), tool_button_y(k) + kToolButtonSize - 1, text, 35, wy};
}
constexpr Tip sim_tip(int k, const char* text, int wy) {
    const int y = kSimButtonY + kSimButtonPitch * k;
    return {y, y + kSimButtonH - 1, text, 35, wy};
}
const Tip kToolTips[] = {
    tool_tip(0, "Edit", 23),     tool_tip(1, "set Place", 53),  tool_tip(2, "set Transition", 83),
    tool_tip(3, "set Arc", 113), tool_tip(4, "set Token", 143), tool_tip(5, "set Text", 173),
    tool_tip(7, "Scope", 233),   tool_tip(8, "Calendar", 263),  tool_tip(9, "Queue", 293),
    sim_tip(0, "Reset", 365),    sim_tip(1, "Event", 384),      sim_tip(2, "Step", 403),
    sim_tip(3, "Run slow", 422), sim_tip(4, "Run fast", 441)};
// A title's line ends where the next title's highlight bar begins (File 16..63, Test 64..111, Solve
// 112..167, Options 168..239, Help 240..287), so the line names the title drawn under the pointer.
const Tip kMenuTips[] = {{0, 63, "open, save, export, print and textual edit models ...", 0, 0},
                         {64, 111, "model testing ...", 0, 0},
                         {112, 167,
                          "distribution characteristics, mean values, experiments with variables, "
                          "reachability analysis ...",
                          0, 0},
                         {168, 239, "setup options and display preferences ...", 0, 0},
                         {240, 287, "help, about Quorla ...", 0, 0},
                         {490, 640, "", 0, 0}};
constexpr int kToolCount = int(std::size(kToolTips));

bool menu_tip(int n) { return n > kToolCount; }

void small_text(Toolkit& tk, int x, int y, const std::string& s) {
    tk.screen.set_text_style(Font::Small, TextDirection::Horizontal, 4);
    tk.screen.set_color(tk.colours.cframe);
    tk.screen.out_text_xy(x, y, s);
    tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 1);
}

constexpr int kMenuTextWidth = 627;  // the text area of the menu-bar line

/// The line of a menu-bar tooltip, drawn in the small font. The date and time stand at the right:
/// the blanks before them shrink so that the time is not cut off at the screen's edge.
std::string menu_line(Toolkit& tk, int n) {
    if (n != kToolCount + int(std::size(kMenuTips))) return kMenuTips[n - kToolCount - 1].text;
    const std::string greeting = "How do you like it ?", when = datestr(tk) + "  " + timestr(tk);
    tk.screen.set_text_style(Font::Small, TextDirection::Horizontal, 4);
    std::string s;
    for (std::size_t pad = 78; pad > greeting.size(); --pad) {
        s = greeting;
        s.append(pad - greeting.size(), ' ').append(when);
        if (tk.screen.text_width(s) <= kMenuTextWidth) break;
    }
    tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 1);
    return s;
}

void open_tip(EditorContext& c, int n, bool reuse_menu_window) {
    Toolkit& tk = c.tk;
    DrawStateGuard guard(tk.screen);
    if (!menu_tip(n)) {
        const Tip& t = kToolTips[n - 1];
        savewindow2(tk, t.wx, t.wy, int(std::string(t.text).size()) * 6 + 20, 15, 14);
        small_text(tk, 10, 2, t.text);
    } else {
        // A menu-bar line reuses the window of the one before it, which must be current to be drawn in.
        if (reuse_menu_window)
            activewindow(tk, nwin(tk));
        else
            savewindow2(tk, 0, 458, 639, 21, tk.colours.cwindow);
        boxcol(tk, 10, 8, 627, 9, tk.colours.cwindow);
        small_text(tk, 10, 5, menu_line(tk, n));
    }
    activewindow(tk, 0);
}

void close_tip(EditorContext& c) {
    const int slot = nwin(c.tk);
    if (slot == 0) return;
    activewindow(c.tk, slot);
    restorewindow(c.tk);
    activewindow(c.tk, 0);
}

}  // namespace

int tooltip_for(const EditorContext& c, int x, int y, int buttons) {
    if (y < 15) {
        for (int i = 0; i < int(std::size(kMenuTips)); ++i)
            if (x >= kMenuTips[i].lo && x <= kMenuTips[i].hi) return kToolCount + i + 1;
        return 0;
    }
    if (x >= 30 || !c.settings.infoc || buttons != 0) return 0;
    for (int i = 0; i < kToolCount; ++i)
        if (y >= kToolTips[i].lo && y <= kToolTips[i].hi) return i + 1;
    return 0;
}

void show_tooltip(EditorContext& c, int n) {
    int& shown = c.ed.tooltip_shown;
    if (n == shown) return;
    const bool reuse = shown != 0 && menu_tip(shown) && n != 0 && menu_tip(n);
    if (shown != 0 && !reuse) close_tip(c);
    if (n != 0) open_tip(c, n, reuse);
    shown = n;
}

}  // namespace quorla
