// The "Syntax Error" window of a model file that could not be read.
#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "toolkit/dialog.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {

void show_syntax_error(Toolkit& tk, const NetColours& colours, const SyntaxError& error) {
    DrawStateGuard guard(tk.screen);
    const int before = tk.windows.pwin;
    activewindow(tk, 0);
    // A line number of more than four digits (a file of many thousand lines) widens its box, and the
    // column and the window grow by as much, so every digit stays readable; a column of three digits
    // (a long line) widens its own box and the window alike.
    const int digits = std::max(4, int(std::to_string(error.line).size()));
    const int wider = (digits - 4) * 8;
    const int col_digits = std::max(2, int(std::to_string(error.column).size()));
    const int col_wider = (col_digits - 2) * 8;
    savewindow(tk, 195, 205, 225 + wider + col_wider, 95, true);
    tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 1);
    winframe(tk, "Syntax Error", 3);
    outstr(tk, 10, 35, "term    line", tk.colours.cedge2, no_bar);
    outstr(tk, 154 + wider, 35, "col", tk.colours.cedge2, no_bar);
    boxdn(tk, 47, 32, 19, 12);
    boxdn(tk, 111, 32, 35 + wider, 12);
    boxdn(tk, 183 + wider, 32, 19 + col_wider, 12);
    outint(tk, 50, 35, error.term, 2, colours.csdata, tk.colours.cwindow);
    outint(tk, 114, 35, error.line, digits, colours.csdata, tk.colours.cwindow);
    outint(tk, 186 + wider, 35, error.column, col_digits, colours.csdata, tk.colours.cwindow);
    getescape2(tk, 70, 55);
    restorewindow(tk);
    if (before < int(tk.windows.win.size()) && tk.windows.win[std::size_t(before)].dx != 0)
        activewindow(tk, before);
}

}  // namespace quorla
