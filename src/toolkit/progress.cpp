#include "toolkit/progress.h"

#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

constexpr int bar_length = 237;
// The time text and its " s" run from x 586 to 633, left of and under the percentage.
constexpr int time_x = 586, time_width = 48;

/// Runs draw with the strip current, then makes the window current before it current again.
template <typename F>
void in_strip(Toolkit& tk, F draw) {
    if (tk.progwin <= 0) return;
    const int prev = tk.windows.pwin;
    activewindow(tk, tk.progwin);
    draw();
    activewindow(tk, prev);
}

}  // namespace

void saveprogress(Toolkit& tk, std::string_view title) {
    const int prev = tk.windows.pwin;
    activewindow(tk, 0);
    savewindow2(tk, 0, 458, 639, 21, tk.colours.cwindow);
    boxup(tk, 0, 1, 639, 20);
    tk.progwin = tk.windows.pwin;
    outstr(tk, 8, 8, title, tk.colours.cframe, no_bar);
    activewindow(tk, prev);
}

void setprogress(Toolkit& tk) {
    in_strip(tk, [&] {
        boxdn(tk, 240, 5, bar_length, 11);
        // A time shown before starts left of the percentage: none of it may stay beside the new bar.
        boxcol(tk, time_x, 8, time_width, 8, tk.colours.cwindow);
        outstr(tk, 592, 8, "  0 %", tk.colours.cframe, tk.colours.cwindow);
    });
}

void showprogress(Toolkit& tk, double f) {
    in_strip(tk, [&] {
        const int n = static_cast<int>(f * bar_length / 9);
        for (int m = 1; m <= n; ++m) boxcol(tk, 233 + 9 * m, 7, 7, 7, 1);
        outint(tk, 592, 8, static_cast<std::int64_t>(f * 100), 3, tk.colours.cframe, tk.colours.cwindow);
    });
}

void timeprogress(Toolkit& tk, double t) {
    in_strip(tk, [&] {
        boxcol(tk, 240, 5, bar_length, 11, tk.colours.cwindow);
        outreal(tk, time_x, 8, t, 4, 0, tk.colours.cframe, tk.colours.cwindow);
        outstr(tk, 618, 8, " s", tk.colours.cframe, tk.colours.cwindow);
    });
}

void takeprogress(Toolkit& tk) {
    if (tk.progwin <= 0) return;
    activewindow(tk, tk.progwin);
    restorewindow(tk);
    tk.progwin = 0;
}

}  // namespace quorla
