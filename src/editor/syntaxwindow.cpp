// The "Syntax Error" window of a model file that could not be read.
#include <algorithm>
#include <string>
#include <utility>

#include "editor/editor.h"
#include "toolkit/dialog.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {

void show_syntax_error(Toolkit& tk, const NetColours& colours, const SyntaxError& error) {
    DrawStateGuard guard(tk.screen);
    const int before = tk.windows.pwin;
    activewindow(tk, 0);
    // A number too long for its box (a term or column of three digits, far along a long line; a line
    // number of more than four, in a file of many thousand lines) widens that box, and what stands
    // right of it and the window move by as much, so every digit stays inside its box.
    const auto widening = [](long long value, int fits) {
        const int digits = std::max(fits, int(std::to_string(value).size()));
        return std::pair{digits, (digits - fits) * 8};
    };
    const auto [term_digits, t] = widening(error.term, 2);
    const auto [line_digits, l] = widening(error.line, 4);
    const auto [col_digits, c] = widening(error.column, 2);
    savewindow(tk, 195, 205, 225 + t + l + c, 95, true);
    tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 1);
    winframe(tk, "Syntax Error", 3);
    outstr(tk, 10, 35, "term", tk.colours.cedge2, no_bar);
    outstr(tk, 74 + t, 35, "line", tk.colours.cedge2, no_bar);
    outstr(tk, 154 + t + l, 35, "col", tk.colours.cedge2, no_bar);
    boxdn(tk, 47, 32, 19 + t, 12);
    boxdn(tk, 111 + t, 32, 35 + l, 12);
    boxdn(tk, 183 + t + l, 32, 19 + c, 12);
    outint(tk, 50, 35, error.term, term_digits, colours.csdata, tk.colours.cwindow);
    outint(tk, 114 + t, 35, error.line, line_digits, colours.csdata, tk.colours.cwindow);
    outint(tk, 186 + t + l, 35, error.column, col_digits, colours.csdata, tk.colours.cwindow);
    getescape2(tk, 70, 55);
    restorewindow(tk);
    if (before < int(tk.windows.win.size()) && tk.windows.win[std::size_t(before)].dx != 0)
        activewindow(tk, before);
}

}  // namespace quorla
