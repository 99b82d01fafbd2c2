#include "toolkit/menus.h"

#include <algorithm>

#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/help.h"
#include "toolkit/lists.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

constexpr int row_h = 13;

bool title_active(const MenuBar& bar, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < bar.active.size() &&
           bar.active[static_cast<std::size_t>(i)];
}

int title_x(const Toolkit& tk, const MenuBar& bar, int i) { return 8 * menpos(bar, i) + tk.menu.xmen; }

/// The last pixel column of title i's highlight bar.
int title_x2(const Toolkit& tk, const MenuBar& bar, int i) {
    return title_x(tk, bar, i) + 8 * static_cast<int>(bar.titles[static_cast<std::size_t>(i)].size()) + 15;
}

void title_text(Toolkit& tk, const MenuBar& bar, int i, bool highlighted) {
    const ColourScheme& c = tk.colours;
    const bool on = title_active(bar, i);
    const std::uint8_t colour = highlighted ? (on ? c.csmenucur : c.csmenucurp) : (on ? c.csmenu : c.csmenup);
    hotstr(tk, title_x(tk, bar, i) + 8, 4, bar.titles[static_cast<std::size_t>(i)], colour);
}

void highlight_title(Toolkit& tk, const MenuBar& bar, int i, bool on) {
    if (i < 1 || i > bar.nmen()) return;
    if (on)
        tk.menu.shown = i;
    else if (tk.menu.shown == i)
        tk.menu.shown = 0;
    const int x = title_x(tk, bar, i), x2 = title_x2(tk, bar, i);
    tk.screen.set_fill_style(FillPattern::Solid, on ? tk.colours.cmenucur : tk.colours.cmenu);
    tk.screen.bar(x, 1, x2, 14);
    if (on) {
        tk.screen.set_color(tk.colours.cedge2);
        tk.screen.line(x, 1, x, 14);
        tk.screen.set_color(tk.colours.cedge1);
        tk.screen.line(x2, 1, x2, 14);
    }
    title_text(tk, bar, i, on);
}

/// The title whose highlight bar lies under the last click on the bar, or 0.
int title_under_click(const Toolkit& tk, const MenuBar& bar) {
    if (!area(tk, 0, 0, Screen::width, 16)) return 0;
    const int x = tk.input.mouse_clicked_x;
    for (int t = 1; t <= bar.nmen(); ++t)
        if (x >= title_x(tk, bar, t) && x <= title_x2(tk, bar, t)) return t;
    return 0;
}

/// The last title whose text holds the key's hot letter, or 0.
int hot_title(const MenuBar& bar, int k) {
    int found = 0;
    for (int i = 1; i <= bar.nmen(); ++i)
        if (hot_match(bar.titles[static_cast<std::size_t>(i)], k)) found = i;
    return found;
}

void menu_keys(Toolkit& tk, const MenuBar& bar) {
    int& pmen = tk.menu.pmen;
    int& k = tk.input.key;
    if (const int t = hot_title(bar, k)) {
        pmen = t;
        k = Key::Enter;
    }
    if (k == Key::LeftPress) {
        const int t = title_under_click(tk, bar);
        if (!area(tk, 0, 0, Screen::width, 16))
            k = Key::Escape;
        else if (t == pmen)
            k = Key::Enter;
        else if (t != 0)
            pmen = t;
    } else if (k == Key::Right) {
        pmen = std::min(pmen + 1, bar.nmen());
    } else if (k == Key::Left) {
        pmen = std::max(pmen - 1, 1);
    } else if (k == Key::Home) {
        pmen = 1;
    } else if (k == Key::End) {
        pmen = bar.nmen();
    }
}

}  // namespace

int menpos(const MenuBar& bar, int i) {
    int col = 7;
    for (int j = 1; j < i && j < static_cast<int>(bar.titles.size()); ++j)
        col += static_cast<int>(bar.titles[static_cast<std::size_t>(j)].size()) + 2;
    return col;
}

void setmenu(Toolkit& tk, const MenuBar& bar) {
    tk.screen.set_fill_style(FillPattern::Solid, tk.colours.cmenu);
    tk.screen.bar(0, 0, 639, 15);
    boxup(tk, 0, 0, 639, 15);
    tk.menu.shown = 0;
    for (int i = 1; i <= bar.nmen(); ++i) title_text(tk, bar, i, false);
}

void freshmenu(Toolkit& tk, MenuBar& bar, bool enable) {
    if (bar.active.size() < bar.titles.size()) bar.active.resize(bar.titles.size(), true);
    for (int i : {2, 3})
        if (i <= bar.nmen()) bar.active[static_cast<std::size_t>(i)] = enable;
    // Each text is drawn in the colours of the bar behind it: a highlighted title keeps its light text
    // on the dark bar, and a title whose highlight the bar no longer shows is drawn plain, so that no
    // title is ever drawn in the colour of the bar it stands on.
    for (int i = 1; i <= bar.nmen(); ++i) title_text(tk, bar, i, i == tk.menu.shown);
}

void highlight_menu(Toolkit& tk, const MenuBar& bar, int i) { highlight_title(tk, bar, i, true); }

void getmenu(Toolkit& tk, const MenuBar& bar) {
    MenuState& m = tk.menu;
    int& k = tk.input.key;
    if (k == Key::LeftPress) {
        if (const int t = title_under_click(tk, bar)) m.pmen = t;
    }
    highlight_title(tk, bar, m.pmen, true);
    do {
        mouse_cursor(tk, true);
        if (m.pmen == m.oldpme) {
            while (!pressed(tk)) {
            }
        } else {
            k = Key::Enter;
        }
        mouse_cursor(tk, false);
        if (k == Key::F1) help(tk, bar.titles[static_cast<std::size_t>(m.pmen)]);
        highlight_title(tk, bar, m.oldpme, false);
        menu_keys(tk, bar);
        highlight_title(tk, bar, m.pmen, true);
        m.oldpme = m.pmen;
    } while (k != Key::Enter && k != Key::Escape);
    m.pmenname = bar.titles[static_cast<std::size_t>(m.pmen)];
}

void takemenu(Toolkit& tk, const MenuBar& bar) { highlight_title(tk, bar, tk.menu.pmen, false); }

void open_on_press(Toolkit& tk, const MenuBar& bar) {
    // No title is highlighted while the bar is left, so none was on the previous pass: the bar's
    // loop then opens the title under the press without waiting for a second one.
    if (tk.input.key == Key::LeftPress && title_under_click(tk, bar) != 0) tk.menu.oldpme = 0;
}

namespace {

bool entry_active(const SubMenu& sub, int e) {
    return e >= 1 && e <= sub.n() &&
           (static_cast<std::size_t>(e - 1) >= sub.active.size() ||
            sub.active[static_cast<std::size_t>(e - 1)]);
}

const std::string& entry(const SubMenu& sub, int e) { return sub.entries[static_cast<std::size_t>(e - 1)]; }

void draw_row(Toolkit& tk, const SubMenu& sub, int row, bool highlighted) {
    const int e = sub.top + row;
    if (e < 1 || e > sub.n()) return;
    const ColourScheme& c = tk.colours;
    const bool on = entry_active(sub, e);
    std::uint8_t colour = on ? c.csmenu : c.csmenup;
    if (highlighted) {
        boxcol(tk, 1, row_h * row - 1, 8 * sub.wchars + 14, row_h, c.cmenucur);
        colour = on ? c.csmenucur : c.csmenucurp;
    }
    hotstr(tk, 8, row_h * row + 2, entry(sub, e), colour);
}

void unhighlight_row(Toolkit& tk, const SubMenu& sub, int row) {
    boxcol(tk, 1, row_h * row - 1, 8 * sub.wchars + 14, row_h, tk.colours.cmenu);
    draw_row(tk, sub, row, false);
}

/// Makes entry e the highlighted one, scrolling so that it is visible.
void choose_entry(SubMenu& sub, int e) {
    if (e > submenu_rows) {
        sub.top = e - submenu_rows;
        sub.sel = submenu_rows;
    } else {
        sub.top = 0;
        sub.sel = e;
    }
}

/// A press, release or held button on the rows: scrolls at the margins, moves the highlight.
void sub_mouse(Toolkit& tk, SubMenu& sub) {
    int& k = tk.input.key;
    const Window& w = current_window(tk);
    // The rows answer across their whole highlight bar, up to the slider when there is one.
    const int bar_width = 8 * sub.wchars + 15, slider_x = 8 * sub.wchars + 12;
    if (!area(tk, w.x + 1, w.y, sub.n() > submenu_rows ? slider_x - 1 : bar_width, w.dy)) return;
    // Row i's bar covers 13i - 1 to 13i + 12 of the window; the pixel two bars share goes to the
    // lower row, so every other pixel of a bar answers for the row drawn there.
    const int row = (tk.input.mouse_clicked_y - w.y + 1) / row_h;
    const int r = sub.rows();
    if (row == 0) {
        if (sub.top > 0) --sub.top;
    } else if (row > r) {
        if (sub.top + r < sub.n()) ++sub.top;
    } else {
        if (k == Key::LeftRelease && row == sub.sel) k = Key::Enter;
        sub.sel = row;
    }
}

void sub_keys(Toolkit& tk, SubMenu& sub) {
    int& k = tk.input.key;
    const int n = sub.n();
    if (k >= 48 && k <= 122) {
        int found = 0;
        for (int e = 1; e <= n; ++e)
            if (hot_match(entry(sub, e), k)) found = e;
        if (found) {
            choose_entry(sub, found);
            k = Key::Enter;
        } else {
            sub.top = 0;
        }
        return;
    }
    if (k == Key::Enter && n == 0) k = Key::Escape;
    (void)position_key(k, n, submenu_rows, sub.top, sub.sel);
}

/// A separator is never left highlighted: the highlight moves on in the direction of the last move.
void skip_separator(SubMenu& s, int prev_entry) {
    for (int guard = 0; guard < s.n(); ++guard) {
        const int e = s.top + s.sel;
        if (e < 1 || e > s.n() || entry(s, e).empty() || entry(s, e)[0] != separator_code) return;
        const bool down = e > prev_entry;
        if (down) {
            if (s.sel < s.rows())
                ++s.sel;
            else if (s.top + s.rows() < s.n())
                ++s.top;
            else
                return;
        } else {
            if (s.sel > 1)
                --s.sel;
            else if (s.top > 0)
                --s.top;
            else
                return;
        }
    }
}

}  // namespace

void setsubxy(Toolkit& tk, int x, int y, SubMenu& sub) {
    const int n = sub.n();
    if (n <= submenu_rows) sub.top = 0;
    const int r = sub.rows();
    if (sub.sel > r || sub.sel < 1) {
        sub.top = 0;
        sub.sel = 1;
    }
    sub.top = std::clamp(sub.top, 0, std::max(n - r, 0));
    savewindow(tk, x, y, 8 * sub.wchars + 24 + (n > submenu_rows ? 15 : 0), row_h * r + 30, false);
    for (int i = 1; i <= r; ++i) draw_row(tk, sub, i, false);
}

void setsub(Toolkit& tk, int col, SubMenu& sub) { setsubxy(tk, 8 * col - 40, 16, sub); }

void drawsub(Toolkit& tk, const SubMenu& sub) {
    boxcol(tk, 6, 6, 8 * sub.wchars + 3, 149, tk.colours.cwindow);
    for (int i = 1; i <= sub.rows(); ++i) draw_row(tk, sub, i, false);
}

void takesub(Toolkit& tk) { restorewindow(tk); }

namespace {

/// Moves the highlight to row sel when the position changed since the last pass (or on the first).
void show_highlight(Toolkit& tk, const SubMenu& sub, int& prev_top, int& prev_row) {
    if (sub.n() > 0) {
        const bool moved = sub.top != prev_top || sub.sel != prev_row;
        if (moved) unhighlight_row(tk, sub, prev_row);
        if (moved || tk.dialog.first) draw_row(tk, sub, sub.sel, true);
    }
    prev_top = sub.top;
    prev_row = sub.sel;
    tk.dialog.first = false;
}

/// One event of the submenu: help, a press outside, the mouse in the rows, the keys.
void sub_event(Toolkit& tk, const MenuBar& bar, SubMenu& sub) {
    MenuState& m = tk.menu;
    int& k = tk.input.key;
    if (k == Key::F1 && sub.n() > 0) help(tk, m.pmenname + " " + entry(sub, sub.top + sub.sel));
    const Window& w = current_window(tk);
    if (k == Key::LeftPress && !area(tk, w.x, w.y, w.dx - 8, w.dy - 8)) {
        if (const int t = title_under_click(tk, bar)) m.pmen = t;
        k = Key::Escape;
    }
    if (k == Key::LeftPress || k == Key::LeftRelease || k == Key::LeftHeld) sub_mouse(tk, sub);
    sub_keys(tk, sub);
    if (k == Key::Right && m.oldpme < bar.nmen()) m.pmen = m.oldpme + 1;
    if (k == Key::Left && m.oldpme >= 2) m.pmen = m.oldpme - 1;
}

}  // namespace

int getsub(Toolkit& tk, const MenuBar& bar, SubMenu& sub) {
    const MenuState& m = tk.menu;
    int& k = tk.input.key;
    if (sub.n() <= submenu_rows) sub.top = 0;
    tk.dialog.first = true;
    int prev_top = 0, prev_row = 1;
    mouse_cursor(tk, true);
    do {
        if (slider(tk, 8 * sub.wchars + 12, 4, 15, 157, sub.top, submenu_rows, sub.n(), 1)) drawsub(tk, sub);
        show_highlight(tk, sub, prev_top, prev_row);
        if (m.pmen == m.oldpme)
            dialog_wait(tk);
        else
            k = Key::LeftPress;  // a title was chosen on the bar: the press closes the submenu
        sub_event(tk, bar, sub);
        skip_separator(sub, prev_top + prev_row);
    } while (k != Key::Enter && k != Key::Escape && k != Key::Left && k != Key::Right);
    mouse_cursor(tk, false);
    return k;
}

}  // namespace quorla
