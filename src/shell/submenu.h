// The loop of a submenu of the menu bar, shared by File, Test, Solve, Options and Help.
#pragma once

#include "toolkit/menus.h"
#include "toolkit/poll.h"

namespace quorla {

/// Opens sub under menu title `title` and runs action with each row chosen (Enter, a click or a hot
/// letter); the submenu opens again on the same row until it is left with Esc, Left or Right.
template <typename Action>
void run_submenu(Toolkit& tk, const MenuBar& bar, int title, SubMenu& sub, Action action) {
    for (;;) {
        setsub(tk, menpos(bar, title), sub);
        const int result = getsub(tk, bar, sub);
        takesub(tk);
        if (result != Key::Enter) return;
        action(sub.top + sub.sel);
        // An action that drew the whole screen anew (a full-screen picture, the net printed) took
        // the title's highlight away; the submenu opens again under its highlighted title.
        highlight_menu(tk, bar, title);
    }
}

}  // namespace quorla
