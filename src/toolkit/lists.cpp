#include "toolkit/lists.h"

#include <algorithm>

#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

constexpr char arrow_down = 25;

int visible_rows(const ListView& v, const ListState& l) { return std::min(l.n(), v.rows); }
bool has_slider(const ListView& v, const ListState& l) { return l.n() > v.rows; }

/// How far the top of row i's bar lies above the list's origin plus i row heights.
int bar_lift(int rowh) { return (rowh & 1) + rowh / 2 + (rowh - 10) / 2 + 4; }

/// Draws visible row i (from 1) of a list whose origin is (x, y) of the current window.
void draw_row(Toolkit& tk, const ListView& v, const ListState& l, int x, int y, int i, bool highlighted) {
    const int e = l.top + i;
    if (i < 1 || e < 1 || e > l.n()) return;
    const int rowh = v.rowh;
    const int w = has_slider(v, l) ? 8 * v.wchars + 2 : 8 * v.wchars + 18;
    const int by = y + rowh * i - bar_lift(rowh);
    boxcol(tk, x + 1, by, w, rowh, highlighted ? 3 : tk.colours.cedge1);
    // A row shows what fits in its bar; the entry itself stays whole.
    const std::string_view text = l.entries[static_cast<std::size_t>(e - 1)];
    hotstr(tk, x + 3, y + rowh * i - (rowh - 10) / 2 - 7, text.substr(0, static_cast<std::size_t>(w / 8)),
           tk.colours.cframe);
}

void draw_rows(Toolkit& tk, const ListView& v, const ListState& l, int x, int y) {
    for (int i = 1; i <= visible_rows(v, l); ++i) draw_row(tk, v, l, x, y, i, false);
}

/// A press, held button or release at the height of a row: scrolls at the ends, moves the highlight.
/// A row answers on the pixels where its bar is drawn (the pixel two bars share goes to the lower
/// one), and the pointer above the first row scrolls up. True when the pointer is at the height of
/// a visible row.
bool list_mouse(Toolkit& tk, const ListView& v, ListState& l) {
    const Window& w = current_window(tk);
    const int lifted = tk.input.mouse_clicked_y - (w.y + v.y) + bar_lift(v.rowh);
    const int r = lifted >= 0 ? lifted / v.rowh : -1;
    const int vis = visible_rows(v, l);
    if (r <= 0) {
        if (l.top > 0) --l.top;
    } else if (r > vis) {
        if (l.top + vis < l.n()) ++l.top;
    } else {
        l.sel = r;
    }
    return r >= 1 && r <= vis;
}

/// The list's keys; false when the key ends the list loop.
bool list_keys(Toolkit& tk, const ListView& v, ListState& l) {
    int& k = tk.input.key;
    const int n = l.n(), rows = v.rows;
    int& top = l.top;
    int& sel = l.sel;
    if (k == Key::Enter || k == Key::Escape) {
        tk.dialog.act = k == Key::Enter ? Act::ListEnter : Act::ListEscape;
        k = Key::Consumed;
        return false;
    }
    if (k >= 65 && k <= 122) return false;
    (void)position_key(k, n, rows, top, sel);
    return true;
}

/// Keeps the position inside the list, so that any number of entries and any stored position work.
void clamp_position(const ListView& v, ListState& l) {
    const int vis = visible_rows(v, l);
    l.top = std::clamp(l.top, 0, std::max(l.n() - vis, 0));
    l.sel = std::clamp(l.sel, 1, std::max(vis, 1));
}

}  // namespace

bool position_key(int k, int n, int rows, int& top, int& sel) {
    const int vis = std::min(n, rows);
    // clang-format off
    switch (k) {
        case Key::Up:
            if (sel >= 2) --sel;
            else if (n > rows && top > 0) --top;
            return true;
        case Key::Down:
            if (sel < vis) ++sel;
            else if (n > rows && top < n - rows) ++top;
            return true;
        case Key::PgUp:
            if (n > rows && top > 0) {
                if (top > rows) top -= rows;
                else { top = 0; sel = 1; }
            } else {
                sel = 1;
            }
            return true;
        case Key::PgDn:
            if (n > rows && top < n - rows) {
                if (top < n - 2 * rows) top += rows;
                else { top = n - rows; sel = vis; }
            } else {
                sel = vis;
            }
            return true;
        case Key::CtrlPgUp: top = 0; sel = 1; return true;
        case Key::CtrlPgDn: top = n - vis; sel = vis; return true;
        case Key::Home: sel = 1; return true;
        case Key::End: sel = vis; return true;
        default: return false;
    }
    // clang-format on
}

void setlist(Toolkit& tk, const ListView& v, ListState& l) {
    const int vis = visible_rows(v, l);
    if (l.n() <= v.rows) l.top = 0;
    if (l.sel > vis) {
        l.top = 0;
        l.sel = 1;
    }
    clamp_position(v, l);
    const int w = 8 * v.wchars + 20;
    const int h = v.rowh * (v.fixed ? v.rows : vis) + 2;
    savewindow2(tk, v.x, v.y, w, h, tk.colours.cedge1);
    framecol(tk, 0, 0, w, h, tk.colours.cframe);
    draw_rows(tk, v, l, 0, 0);
}

namespace {

enum class ListStep { Goes, Ends, EndsAfterShowing };

/// Handles one event of the list loop: it goes on, ends at once, or ends once the position is shown.
ListStep list_event(Toolkit& tk, const ListView& v, ListState& l) {
    const int k = tk.input.key;
    const int list_h = v.rowh * v.rows;
    if (k == Key::LeftPress && !areaw(tk, v.x, v.y, 8 * v.wchars + 20, list_h)) {
        tk.dialog.act = Act::ListOutside;
        return ListStep::Ends;
    }
    const bool on_slider = has_slider(v, l) && areaw(tk, v.x + 8 * v.wchars + 4, v.y + 1, 17, list_h + 2);
    if ((k == Key::LeftPress || k == Key::LeftHeld || k == Key::LeftRelease) && !on_slider) {
        const bool on_row = list_mouse(tk, v, l);
        tk.dialog.act = Act::ListRow;
        if (k != Key::LeftRelease) return ListStep::Goes;
        // A release above or below the rows (the empty part of a short list, or where a held press
        // scrolled) ends the loop without choosing: the highlighted row is not taken for a click.
        if (!on_row) tk.dialog.act = 0;
        return ListStep::EndsAfterShowing;
    }
    return list_keys(tk, v, l) ? ListStep::Goes : ListStep::Ends;
}

/// Moves the highlight after the position changed, redrawing the rows when they scrolled.
void show_position(Toolkit& tk, const ListView& v, const ListState& l, int& old_top, int& old_sel) {
    if (l.top == old_top && l.sel == old_sel) return;
    draw_row(tk, v, l, v.x, v.y, old_sel, false);
    if (l.top != old_top) {
        boxcol(tk, v.x + 1, v.y + 1, 8 * v.wchars + 1, v.rowh * visible_rows(v, l), tk.colours.cedge1);
        draw_rows(tk, v, l, v.x, v.y);
    }
    draw_row(tk, v, l, v.x, v.y, l.sel, true);
    old_top = l.top;
    old_sel = l.sel;
    delay(tk, 100);
}

}  // namespace

void highlight_chosen(Toolkit& tk, const ListView& v, const ListState& l) {
    draw_row(tk, v, l, v.x, v.y, l.sel, true);
}

void getlist(Toolkit& tk, const ListView& v, ListState& l) {
    clamp_position(v, l);
    draw_row(tk, v, l, v.x, v.y, l.sel, true);
    int old_top = l.top, old_sel = l.sel;
    for (;;) {
        if (has_slider(v, l)) {
            slider(tk, v.x + 8 * v.wchars + 4, v.y, 17, v.rowh * v.rows + 3, l.top, v.rows, l.n(), 1);
            if (tk.dialog.first && v.fixed) return;
            tk.dialog.first = false;
        }
        if (!tk.dialog.first2) dialog_wait(tk);
        tk.dialog.first2 = false;
        const ListStep step = list_event(tk, v, l);
        if (step == ListStep::Ends) return;
        show_position(tk, v, l, old_top, old_sel);
        if (step == ListStep::EndsAfterShowing) return;
    }
}

void selectbox(Toolkit& tk, int x, int y, ListState& l, int wchars, int rows, int rowh) {
    const auto shown = [&] {
        return l.chosen() < 0 ? std::string() : l.entries[static_cast<std::size_t>(l.chosen())];
    };
    if (tk.dialog.first) msbox(tk, x - 3, y - 4, wchars, rowh, shown());
    int result = 0;
    buttonact(tk, x + 8 * wchars + 1, y - 4, 17, rowh + 3, std::string(1, arrow_down), result);
    if (result != arrow_down) return;
    tk.dialog.first2 = false;
    const int dialog = tk.windows.pwin;
    const int n_rows = rows > 0 ? rows : -rows;
    const ListView v{x - 3, rows > 0 ? y + rowh - 2 : y + rowh * rows - 6, wchars, n_rows, rowh, false};
    const bool first = tk.dialog.first;  // opening the list window sets it; the dialog's pass goes on
    // The list's slider lives only while the list is open: the dialog's own slider of that number
    // keeps the position it was drawn at, so it does not take the list's position for a move.
    const int slider_kept = tk.dialog.slider_pos[1];
    setlist(tk, v, l);
    const int list_window = tk.windows.pwin;
    activewindow(tk, dialog);  // the list draws into the dialog that was current
    getlist(tk, v, l);
    tk.dialog.first = first;
    tk.dialog.slider_pos[1] = slider_kept;
    activewindow(tk, list_window);
    restorewindow(tk);
    activewindow(tk, dialog);
    msbox(tk, x - 3, y - 4, wchars, rowh, shown());
}

void selectbox2(Toolkit& tk, int x, int y, ListState& l, int wchars, int rows, int rowh, std::string& s,
                bool edit) {
    int& act = tk.dialog.act;
    const int low = act & 0xFF;
    if (low >= 10 && low <= 13) act = 0;
    const ListView v{x - 3, y + rowh - 2, wchars, rows, rowh, true};
    const auto chosen_text = [&] {
        return l.chosen() < 0 ? std::string() : l.entries[static_cast<std::size_t>(l.chosen())];
    };
    const bool first = tk.dialog.first;
    if (first) {
        if (!edit) s = chosen_text();
        msbox(tk, x - 3, y - 4, wchars + 2, rowh, s);
        const int dialog = tk.windows.pwin;
        setlist(tk, v, l);
        forgetwindow(tk, tk.windows.pwin);  // the list stays on the screen as part of the dialog
        activewindow(tk, dialog);
        tk.dialog.first = true;
    } else {
        const int k = tk.input.key;
        const bool outside = !areaw(tk, x - 3, y - 2, 8 * (wchars + 2), rowh + rowh * rows);
        if (outside && ((-k) & 0xFF) <= 10 && k != Key::Enter) return;
    }
    tk.dialog.first2 = true;
    getlist(tk, v, l);
    const bool no_row = tk.input.key == Key::LeftRelease && act != Act::ListRow;  // released on no row
    if (!first &&
        ((areaw(tk, x - 3, y + rowh - 2, 8 * (wchars + 2), rowh * rows) && !no_row) || act == Act::ListEnter))
        s = chosen_text();
    if (edit && act != Act::ListEnter) {
        const bool was_first = tk.dialog.first;
        tk.dialog.first = first;
        // The combo box holds a file name: its blanks are part of it.
        if (input(tk, x, y, s, wchars + 2, input_colours(tk), true)) act = Act::Edited;
        tk.dialog.first = was_first;
    }
    msbox(tk, x - 3, y - 4, wchars + 2, rowh, s);
}

}  // namespace quorla
