#include "editor/tooltips.h"

#include <string>

#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

struct Tip {
    int lo, hi;  // the band, inclusive at both ends
    const char* text;
    int wx, wy;  // tool-bar tooltips: where the window opens
};

// Tool-bar tooltips (x < 30) are numbered 1..14, menu-bar lines (y < 15) 15..20.
const Tip kToolTips[] = {
    {18, 48, "Edit", 35, 23},        {48, 78, "set Place", 35, 53},    {78, 108, "set Transition", 35, 83},
    {108, 138, "set Arc", 35, 113},  {138, 168, "set Token", 35, 143}, {168, 198, "set Text", 35, 173},
    {228, 258, "Scope", 35, 233},    {258, 288, "Calendar", 35, 263},  {288, 318, "Queue", 35, 293},
    {360, 380, "Reset", 35, 365},    {380, 400, "Event", 35, 384},     {400, 420, "Step", 35, 403},
    {420, 440, "Run slow", 35, 422}, {440, 460, "Run fast", 35, 441}};
const Tip kMenuTips[] = {{0, 64, "open, save, export, print and textual edit models ...", 0, 0},
                         {64, 112, "model testing ...", 0, 0},
                         {112, 168,
                          "distribution characteristics, mean values, experiments with variables, "
                          "reachability analysis ...",
                          0, 0},
                         {168, 240, "setup options and display preferences ...", 0, 0},
                         {240, 288, "help, about Quorla ...", 0, 0},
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
