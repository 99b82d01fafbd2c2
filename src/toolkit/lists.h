// Lists: the list loop, the drop-down selector and the combo box. A list holds any number of entries,
// counted from 1; the caller keeps its position: `top` entries scrolled away and `sel` the highlighted
// visible row, so the chosen entry is number top + sel.
#pragma once

#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace quorla {

/// Where a list lies (window-relative) and how it looks.
struct ListView {
    int x = 0, y = 0;
    int wchars = 12;     // characters of a row
    int rows = 10;       // visible rows
    int rowh = 13;       // pixels a row
    bool fixed = false;  // the list keeps its full height even when it has fewer entries
};

/// A list's entries and its position.
struct ListState {
    std::vector<std::string> entries;
    int sel = 1;
    int top = 0;
    int n() const { return static_cast<int>(entries.size()); }
    /// The chosen entry's index from 0, or -1 when the list is empty.
    int chosen() const { return entries.empty() ? -1 : top + sel - 1; }
};

/// The keys that move the position of a list or a submenu of n entries in `rows` visible rows: Up, Down,
/// PgUp, PgDn (a whole page; the last page aligns with the end), Ctrl-PgUp, Ctrl-PgDn, Home and End.
/// False, and nothing moved, for any other key.
bool position_key(int k, int n, int rows, int& top, int& sel);

/// Opens the list window and draws the visible rows.
void setlist(Toolkit& tk, const ListView& v, ListState& list);
/// Highlights the chosen row of a list drawn at v in the current window, as the list loop shows it.
void highlight_chosen(Toolkit& tk, const ListView& v, const ListState& list);
/// The list loop; leaves act 10 (a row was released on), 11 (Enter), 12 (Esc) or 14 (a press outside),
/// or returns with a letter still in key. After Enter and Esc key is 256 (consumed). A release above or
/// below the rows ends it with act 0: nothing was chosen.
void getlist(Toolkit& tk, const ListView& v, ListState& list);

/// Drop-down selector: a text box with an arrow button that opens the list; rows <= 0 opens |rows| rows
/// above the box. Called once per dialog pass.
void selectbox(Toolkit& tk, int x, int y, ListState& list, int wchars, int rows, int rowh);
/// Combo box: a text box (an input field when edit is set) over a list shown permanently below it;
/// s is the text in the box. Called once per dialog pass.
void selectbox2(Toolkit& tk, int x, int y, ListState& list, int wchars, int rows, int rowh, std::string& s,
                bool edit);

}  // namespace quorla
