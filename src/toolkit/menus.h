// The menu bar along the top of the screen and its drop-down submenus.
#pragma once

#include <string>
#include <vector>

#include "toolkit/toolkit.h"

namespace quorla {

/// The titles of the bar: titles[0] is not shown; a disabled title is drawn dimmed but can be chosen.
struct MenuBar {
    std::vector<std::string> titles;
    std::vector<bool> active;
    int nmen() const { return static_cast<int>(titles.size()) - 1; }
};

/// A submenu: its entries (an entry starting with code 196 is a separator), their enabled flags, and
/// the position the caller keeps between openings: `top` entries scrolled away, `sel` the highlighted
/// row 1..11, so the highlighted entry is number top + sel.
struct SubMenu {
    std::vector<std::string> entries;
    std::vector<bool> active;
    int sel = 1;
    int top = 0;
    int wchars = 10;
    int n() const { return static_cast<int>(entries.size()); }
    int rows() const { return n() < 11 ? n() : 11; }
};

inline constexpr int submenu_rows = 11;

/// The character column of title i.
int menpos(const MenuBar& bar, int i);
/// Draws the whole bar.
void setmenu(Toolkit& tk, const MenuBar& bar);
/// Sets the enabled flags of titles 2 and 3 and redraws the titles' texts, each in the colours of
/// the bar behind it.
void freshmenu(Toolkit& tk, MenuBar& bar, bool enable);
/// The bar loop; ends with key 13 (open title pmen) or 27 (leave the bar).
void getmenu(Toolkit& tk, const MenuBar& bar);
/// Removes the highlight of title pmen.
void takemenu(Toolkit& tk, const MenuBar& bar);
/// Lets a press on a title that reaches the bar from outside it (the editor) open that title at
/// once, as a press on another title does, also when it is the title that was open last.
void open_on_press(Toolkit& tk, const MenuBar& bar);
/// Draws the highlight of title i, as the bar shows the title whose submenu is open.
void highlight_menu(Toolkit& tk, const MenuBar& bar, int i);

/// Opens a drop-down at (x, y) of the current window; setsub under the title at column col.
void setsubxy(Toolkit& tk, int x, int y, SubMenu& sub);
void setsub(Toolkit& tk, int col, SubMenu& sub);
/// The submenu loop: 13 (entry top + sel chosen), 27 (closed), -75 or -77 (to the neighbouring title).
int getsub(Toolkit& tk, const MenuBar& bar, SubMenu& sub);
/// Redraws the visible rows after scrolling.
void drawsub(Toolkit& tk, const SubMenu& sub);
/// Closes the submenu window.
void takesub(Toolkit& tk);

}  // namespace quorla
