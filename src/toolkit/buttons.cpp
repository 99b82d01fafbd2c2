/*
 * Draws the push buttons, check boxes and radio groups of a dialog pass and turns the event in
 * tk.input.key into a result. buttonact tests its area and hot letters, shows the pressed look,
 * waits while a button is held and leaves the value of button_code in act. draw_button picks the
 * tick, cross or plain caption form, and each form gets its body and edges from button_frame.
 * Check boxes and radio groups change the caller's variable first and draw afterwards, so the same
 * pass shows the new state.
 */
#include <algorithm>

#include "base/text.h"
#include "toolkit/controls.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// Body, outline and 3-D edges of a button; pressed buttons show only dark edges on the left and top.
void button_frame(Toolkit& tk, int x, int y, int w, int h, bool empty, bool pressed) {
    Screen& s = tk.screen;
    const ColourScheme& c = tk.colours;
    s.set_text_style(Font::Default, TextDirection::Horizontal, 1);
    s.set_line_style(LineStyle::Solid, 0xFFFF, 1);
    s.set_fill_style(FillPattern::Solid, empty ? 12 : c.cwindow);
    s.bar(x + 1, y + 1, x + w - 1, y + h - 1);
    // The outline comes after the body because the bar also fills the column x + w - 1 and the row
    // y + h - 1, where the right and bottom outline lie.
    s.set_color(c.cframe);
    s.rectangle(x, y, x + w - 1, y + h - 1);
    if (pressed) {
        s.set_color(c.cedge2);
        s.line(x + 1, y + 1, x + 1, y + h - 2);
        s.line(x + 1, y + 1, x + w - 2, y + 1);
        return;
    }
    s.set_color(c.cedge1);
    s.line(x + 1, y + 1, x + 1, y + h - 2);
    s.line(x + 1, y + 1, x + w - 2, y + 1);
    s.set_color(c.cedge2);
    s.line(x + w - 2, y + 1, x + w - 2, y + h - 2);
    s.line(x + 1, y + h - 2, x + w - 2, y + h - 2);
}

/// A polyline three pixels thick.
void thick_path(Screen& s, std::uint8_t colour, std::initializer_list<Point> pts) {
    s.set_color(colour);
    s.set_line_style(LineStyle::Solid, 0xFFFF, 3);
    const std::vector<Point> v(pts);
    for (std::size_t i = 1; i < v.size(); ++i) s.line(v[i - 1].x, v[i - 1].y, v[i].x, v[i].y);
    // Back to one pixel, or the lines that a later control draws without setting a style would be
    // thick too.
    s.set_line_style(LineStyle::Solid, 0xFFFF, 1);
}

bool is_capital(char c) { return c >= 'A' && c <= 'Z'; }

bool is_held(int k) { return k == Key::LeftHeld || k == Key::RightHeld || k == Key::BothHeld; }

void draw_button(Toolkit& tk, int x, int y, int w, int h, std::string_view caption, bool pressed) {
    // The tick and cross forms are fixed at 80 x 20 and ignore w and h, while buttonact tests
    // presses against w and h; callers therefore pass 80 and 20 for these two captions.
    if (caption == "Ok")
        buttonok(tk, x, y, pressed);
    else if (caption == "Cancel")
        buttonesc(tk, x, y, pressed);
    else
        buttonstr(tk, x, y, w, h, caption, pressed);
}

}  // namespace

void button(Toolkit& tk, int x, int y, int w, int h, char ch, bool pressed) {
    button_frame(tk, x, y, w, h, ch == 0, pressed);
    if (ch == 0) return;
    // A pressed glyph moves one pixel right and down, together with the change of edges.
    const int d = pressed ? 1 : 0;
    tk.screen.set_color(tk.colours.cframe);
    tk.screen.out_text_xy(x + w / 2 - 4 + d, y + h / 2 - 3 + d, std::string_view(&ch, 1));
}

void buttonstr(Toolkit& tk, int x, int y, int w, int h, std::string_view caption, bool pressed) {
    button_frame(tk, x, y, w, h, caption.empty(), pressed);
    const int d = pressed ? 1 : 0;
    const int len = static_cast<int>(caption.size());
    // Centres the caption at 8 pixels a character: with w = 80 and four characters it starts at x
    // + 40 - 4 - 12 = x + 24 and fills 32 pixels, leaving 24 on either side.
    hotstr(tk, x + w / 2 - 4 - (len - 1) * 4 + d, y + h / 2 - 3 + d, caption, tk.colours.csmenu);
}

void buttonok(Toolkit& tk, int x, int y, bool pressed) {
    // A blank rather than 0 as the glyph keeps the normal body colour; the caption and the tick
    // are then drawn over it.
    button(tk, x, y, 80, 20, ' ', pressed);
    hotstr(tk, x + 34, y + (pressed ? 8 : 7), "Ok", tk.colours.csmenu);
    const int d = pressed ? 0 : -1;
    Screen& s = tk.screen;
    // The dark stroke goes first so that the two coloured ones lie on top of it. Only the dark one
    // moves with the pressed state.
    thick_path(s, tk.colours.cedge2,
               {{x + 12 + d, y + 11 + d}, {x + 17 + d, y + 16 + d}, {x + 27 + d, y + 4 + d}});
    thick_path(s, 10, {{x + 9, y + 10}, {x + 14, y + 15}, {x + 24, y + 3}});
    thick_path(s, 2, {{x + 10, y + 10}, {x + 15, y + 15}, {x + 25, y + 3}});
}

void buttonesc(Toolkit& tk, int x, int y, bool pressed) {
    button(tk, x, y, 80, 20, ' ', pressed);
    hotstr(tk, x + 30, y + (pressed ? 8 : 7), "Cancel", tk.colours.csmenu);
    const int d = pressed ? 0 : -1;
    Screen& s = tk.screen;
    thick_path(s, tk.colours.cedge2, {{x + 12 + d, y + 4 + d}, {x + 27 + d, y + 16 + d}});
    thick_path(s, tk.colours.cedge2, {{x + 12 + d, y + 16 + d}, {x + 27 + d, y + 4 + d}});
    thick_path(s, 12, {{x + 9, y + 3}, {x + 24, y + 15}});
    thick_path(s, 12, {{x + 9, y + 15}, {x + 24, y + 3}});
    thick_path(s, 4, {{x + 10, y + 3}, {x + 25, y + 15}});
    thick_path(s, 4, {{x + 10, y + 15}, {x + 25, y + 3}});
}

int button_code(std::string_view caption) {
    if (caption.empty()) return 0;
    const auto last = std::find_if(caption.rbegin(), caption.rend(), is_capital);
    // Searching from the end, "Ok" gives 'o' (111) and "Save As" gives 'a' (97). One character, or
    // a caption without capitals, gives its first character unchanged. Buttons of one dialog need
    // different last capitals, or their codes in act are the same.
    if (caption.size() == 1 || last == caption.rend()) return static_cast<unsigned char>(caption[0]);
    return *last - 'A' + 'a';
}

void buttonact(Toolkit& tk, int x, int y, int w, int h, std::string_view caption, int& act) {
    InputState& in = tk.input;
    // A code left by an earlier pass is dropped if it belongs to this caption, so act reports a
    // new firing only. Codes of other buttons stay untouched.
    if (hot_match(caption, act)) act = 0;
    const bool fires = hot_match(caption, in.key) || (in.key == Key::LeftPress && areaw(tk, x, y, w, h));
    if (fires) {
        // A hot letter ends the wait below before its first turn, so only a mouse press is held
        // here.
        draw_button(tk, x, y, w, h, caption, true);
        // The button fires on the press; its release, wherever it happens, only ends the wait. A
        // press made with a key (Enter at the pointer) holds no button and has no release to wait for.
        // While the button is held nothing new happens: the pressed look is shown and the wait
        // sleeps until the next input, or a tick at most.
        while (!hot_match(caption, in.key) && in.key != Key::LeftRelease && in.buttons != 0) {
            if (!mouse_action(tk) || is_held(in.key)) (void)delay_until_input(tk, 55, true);
        }
        act = button_code(caption);
    }
    // Draws the raised look on the first pass and again after a firing. On other passes nothing is
    // drawn, so the button stays as it is on the screen.
    if (tk.dialog.first || hot_match(caption, in.key) ||
        (in.key == Key::LeftRelease && areaw(tk, x, y, w, h)))
        draw_button(tk, x, y, w, h, caption, false);
}

void buttoncheck(Toolkit& tk, int x, int y, std::string_view label, bool& b) {
    // A press answers on the whole box as drawn: 13 x 13 pixels.
    if (tk.input.key == Key::LeftPress && areaw(tk, x, y, 13, 13)) b = !b;
    // The box and its inside are painted anew on each pass, which also removes the old tick when b
    // has become false.
    boxup(tk, x, y, 12, 12);
    boxcol(tk, x + 1, y + 1, 9, 9, tk.colours.cwindow);
    if (b) {
        thick_path(tk.screen, 2, {{x + 1, y + 6}, {x + 4, y + 9}});
        thick_path(tk.screen, 2, {{x + 4, y + 9}, {x + 10, y + 3}});
    }
    outstr(tk, x + 20, y + 3, label, tk.colours.cframe, no_bar);
}

void buttonradio(Toolkit& tk, int x, int y, const std::vector<std::string>& labels, int& sel, bool stacked) {
    if (labels.empty()) return;
    // The first label sets the spacing for the whole row: three characters give 8 * 3 + 28 = 52
    // pixels from box to box. Side by side, the first label should therefore be about as long as
    // the longest.
    const int across = 8 * static_cast<int>(labels[0].size()) + 28;
    const auto corner = [&](int i) { return stacked ? Point{x, y + 15 * i} : Point{x + across * i, y}; };
    const int n = static_cast<int>(labels.size());
    for (int i = 0; i < n; ++i) {
        const Point p = corner(i);
        if (tk.input.key == Key::LeftPress && areaw(tk, p.x, p.y, 12, 12)) sel = i;  // as drawn
    }
    // Drawing waits until sel is settled; in a single loop, a click on a later item would leave
    // the earlier one drawn as selected. A sel outside 0 to n - 1 shows no item as selected.
    for (int i = 0; i < n; ++i) {
        const Point p = corner(i);
        if (i == sel) {
            boxdn(tk, p.x, p.y, 11, 11);
            boxcol(tk, p.x + 1, p.y + 1, 8, 8, 2);
        } else {
            boxup(tk, p.x, p.y, 11, 11);
            boxcol(tk, p.x + 1, p.y + 1, 8, 8, tk.colours.cwindow);
        }
        outstr(tk, p.x + 20, p.y + 3, labels[static_cast<std::size_t>(i)], tk.colours.cframe, no_bar);
    }
}

}  // namespace quorla
