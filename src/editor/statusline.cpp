// The status line along the bottom and the tool bar at the left edge.
#include <algorithm>
#include <string>

#include "base/numtext.h"
#include "editor/editor.h"
#include "platform/screen.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

constexpr int kStatusY = Screen::max_y - 13;  // text line of the status values

/// The value boxes of the status line: x and width.
constexpr int kBoxes[][2] = {{5, 99}, {141, 35}, {213, 19}, {277, 75}, {405, 59}, {509, 59}, {589, 43}};

/// A count in w characters, right-aligned; one too long for them in xstr's exponent form, which
/// keeps as many digits as fit.
std::string fitted(double v, int w) {
    std::string s = xstr(v, w, w);
    if (int(s.size()) < w) s.insert(0, std::size_t(w - int(s.size())), ' ');
    return s.substr(0, std::size_t(w));
}

void value_at(EditorContext& c, int x, const std::string& s, std::uint8_t colour) {
    outstr(c.tk, x, kStatusY, s, colour, c.tk.colours.cwindow);
}

/// The pressed look of a tool-bar or simulation button.
void statbox(Toolkit& tk, int x, int y, int w, int h) {
    Screen& s = tk.screen;
    s.set_color(tk.colours.cedge2);
    s.line(x, y, x, y + h);
    s.set_color(tk.colours.cwindow);
    s.line(x + w, y, x + w, y + h);
    s.line(x, y + h, x + w, y + h);
    s.line(x, y, x + w, y);
}

void toolbutton(Toolkit& tk, int y, bool down) {
    if (down) {
        boxdn(tk, 0, y, kToolButtonSize - 1, kToolButtonSize - 1);
        statbox(tk, 0, y, kToolButtonSize - 1, kToolButtonSize - 1);
    } else {
        boxup(tk, 0, y, kToolButtonSize - 1, kToolButtonSize - 1);
    }
}

void icon_edit(Toolkit& tk) {
    Screen& s = tk.screen;
    const Point arrow[] = {{10, 24}, {10, 38}, {14, 36}, {16, 40}, {18, 40}, {17, 35}, {21, 35}, {10, 24}};
    for (int shift : {0, -1}) {
        s.set_color(shift == 0 ? tk.colours.cedge2 : tk.colours.cframe);
        for (int i = 0; i + 1 < 8; ++i)
            s.line(arrow[i].x + shift, arrow[i].y + shift, arrow[i + 1].x + shift, arrow[i + 1].y + shift);
    }
    s.flood_fill(10, 30, tk.colours.cframe);
}

void icons(EditorContext& c) {
    Toolkit& tk = c.tk;
    Screen& s = tk.screen;
    const ColourScheme& cs = tk.colours;
    s.set_fill_style(FillPattern::Solid, cs.cedge1);
    icon_edit(tk);
    s.set_color(cs.cedge1);
    s.circle(15, 62, 9);
    s.set_color(cs.cedge2);
    s.circle(16, 63, 9);
    frameup(tk, 6, 82, 18, 18);
    s.set_color(cs.cedge1);
    s.line(6, 129, 23, 112);
    s.set_color(cs.cedge2);
    s.line(7, 130, 24, 113);
    s.set_color(cs.cedge2);
    s.circle(15, 152, 3);
    s.set_color(cs.cedge1);
    s.circle(16, 153, 3);
    for (int shift : {0, 1}) {
        s.set_color(shift == 0 ? cs.cedge1 : cs.cedge2);
        for (int d : {0, 1}) {
            s.line(8 + shift, 175 + shift + d, 22 + shift, 175 + shift + d);
            s.line(15 + shift + d, 175 + shift, 15 + shift + d, 189 + shift);
        }
    }
    frameup(tk, 5, 233, 18, 16);
    boxcol(tk, 7, 235, 14, 12, 2);
    s.set_color(14);
    s.line(7, 244, 12, 238), s.line(12, 238, 17, 244), s.line(17, 244, 21, 238);
    frameup(tk, 8, 262, 14, 18);
    frameup(tk, 12, 292, 6, 18);
    for (int i = 0; i < 3; ++i) {
        boxcol(tk, 10, 265 + 4 * i, 10, 2, c.settings.colours.ccal);
        boxcol(tk, 14, 298 + 4 * i, 2, 2, c.settings.colours.cqueue);
    }
}

/// The glyphs of simulation button i (0..4) at its y.
void sim_glyphs(Toolkit& tk, int i, int y, std::uint8_t colour) {
    static const char* const glyphs[] = {"\xB3", "\xBA", "\xDD\x10", "\x10", "\x10\x10"};
    if (i == 0 || i == 1) {
        outstr(tk, 6, y, glyphs[i], colour, no_bar);
        outstr(tk, 16, y, i == 0 ? "\x11" : "\x10", colour, no_bar);
    } else {
        outstr(tk, 8, y, glyphs[i], colour, no_bar);
    }
}

}  // namespace

void showbar(Toolkit& tk, int x, int y, int w, int h, int pressed_button, int n) {
    // Each button is w - 1 pixels wide, as the mode buttons are, and h high, touching the next: the
    // column after them is the horizontal scroll bar's edge.
    for (int i = 0; i < n; ++i) {
        const int by = y + h * i;
        if (pressed_button == i + 1) {
            boxdn(tk, x, by, w - 2, h - 1);
            statbox(tk, x, by, w - 2, h - 1);
        } else {
            boxup(tk, x, by, w - 2, h - 1);
        }
        if (pressed_button == 0) sim_glyphs(tk, i, by + 6, tk.colours.cedge2);
        if (pressed_button == i + 1) sim_glyphs(tk, i, by + 6, tk.colours.cscomand);
    }
}

void showstep(EditorContext& c) {
    const Engine& e = c.engine;
    const std::uint8_t colour = c.settings.colours.csdata;
    value_at(c, 280, fitted(double(e.time), 9), colour);
    value_at(c, 408, fitted(double(e.event), 7), colour);
    value_at(c, 512, fitted(double(e.takt), 7), colour);
}

void showstep2(EditorContext& c) {
    std::string name = c.doc.filename + "       ";
    value_at(c, 8, name.substr(0, 12), c.tk.colours.cscomand);
    // The working clusters grow as a run needs; the free count of the start table stops at 0.
    const double free_clusters = std::max(0.0, 1000.0 - double(c.engine.nclu()));
    value_at(c, 144, fitted(free_clusters, 4), c.settings.colours.csdata);
    value_at(c, 216, fitted(double(c.engine.nkal()), 2), c.settings.colours.csdata);
}

void setstatus(EditorContext& c) {
    Toolkit& tk = c.tk;
    DrawStateGuard guard(tk.screen);
    tk.screen.set_full_viewport();
    boxcol(tk, 0, Screen::max_y - 20, Screen::max_x, 20, tk.colours.cwindow);
    boxup(tk, 0, Screen::max_y - 20, Screen::max_x, 20);
    outstr(tk, 0, kStatusY, "              Clu      Cal    Time           Event         Step",
           tk.colours.cedge2, no_bar);
    for (const auto& b : kBoxes) boxdn(tk, b[0], Screen::max_y - 16, b[1], 12);
    boxcol(tk, 1, 16, 28, Screen::max_y - 38, tk.colours.cwindow);
    tk.screen.set_color(tk.colours.cedge1);
    tk.screen.line(30, 16, 30, Screen::max_y - 33);
    showstatus(c);
    icons(c);
    // The grid-position box was drawn empty: the editor shows the pointer's cell in it again.
    c.ed.oldx = c.ed.oldy = 0;
}

void showstatus(EditorContext& c) {
    Toolkit& tk = c.tk;
    DrawStateGuard guard(tk.screen);
    tk.screen.set_full_viewport();
    showstep2(c);
    showstep(c);
    for (int k = 0; k < 6; ++k) toolbutton(tk, tool_button_y(k), int(c.ed.settyp) == k + 1);
    boxup(tk, 0, tool_button_y(6), kToolButtonSize - 1, kToolButtonSize - 1);
    toolbutton(tk, tool_button_y(7), c.ed.scopeflag != 0);
    toolbutton(tk, tool_button_y(8), c.ed.calflag != 0);
    toolbutton(tk, tool_button_y(9), c.ed.queueflag != 0);
    boxup(tk, 0, 317, 28, 45);
    showbar(tk, 0, kSimButtonY, kSimButtonW + 1, kSimButtonPitch, int(c.engine.steptyp), 5);
}

}  // namespace quorla
