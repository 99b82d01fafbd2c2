// The start-up logo: the product name in its own letter shapes, engraved copies, a banner, and a
// colour gradient that runs up and down through the red of the name; and the About box, whose text
// fades in and out.
#include "shell/logo.h"

#include <array>
#include <cmath>
#include <vector>

#include "shell/drawing.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

struct Pt {
    double u, v;  // letter units: across from the letter's left edge, down from its top, 5 units high
};

/// The letters of "Quorla", one polygon each; holes are reached through a slit.
const std::array<std::vector<Pt>, 6> kLetters{{
    // Q: a chamfered ring with its tail at the bottom right
    {{1.6, 0},
     {5, 0},
     {6, 1},
     {6, 4},
     {6.8, 5},
     {1, 5},
     {0, 4},
     {0, 1},
     {1, 0},
     {1.6, 0},
     {1.6, 1.1},
     {1.6, 3.9},
     {4.4, 3.9},
     {4.4, 1.1},
     {1.6, 1.1}},
    // u
    {{0, 0}, {1.6, 0}, {1.6, 3.4}, {4.4, 3.4}, {4.4, 0}, {6, 0}, {6, 5}, {1, 5}, {0, 4}},
    // o: a chamfered ring
    {{1.6, 0},
     {5, 0},
     {6, 1},
     {6, 4},
     {5, 5},
     {1, 5},
     {0, 4},
     {0, 1},
     {1, 0},
     {1.6, 0},
     {1.6, 1.3},
     {1.6, 3.7},
     {4.4, 3.7},
     {4.4, 1.3},
     {1.6, 1.3}},
    // r
    {{0, 0}, {4.2, 0}, {5.2, 1}, {5.2, 2}, {3.7, 2}, {3.7, 1.5}, {1.6, 1.5}, {1.6, 5}, {0, 5}},
    // l: a stem with a foot
    {{0, 0}, {1.6, 0}, {1.6, 3.5}, {2.8, 3.5}, {2.8, 5}, {0, 5}},
    // a: a bar, the right stem and a closed bowl
    {{0, 0}, {5, 0}, {6, 1}, {6, 5}, {1, 5}, {0, 4}, {0, 3}, {1, 2.1}, {4.4, 2.1}, {4.4, 1.5}, {0, 1.5}},
}};
constexpr std::array<double, 6> kWidths{6.8, 6, 6, 5.2, 2.8, 6};

/// The gap between letters, so that the word spans 512 pixels at scale 12.
double letter_gap() {
    double w = 0;
    for (double x : kWidths) w += x;
    return (512.0 / 12.0 - w) / 5.0;
}

/// The logo's gradient until input is waiting; the input stays queued.
void logobar(Toolkit& tk) {
    std::array<int, 128> table{};
    for (int i = 0; i < 128; ++i)
        table[std::size_t(i)] = int(std::trunc(45 + 10 * (1 + std::sin(i * M_PI / 64))));
    std::vector<Rgb> gradient;
    gradient.reserve(128);
    for (int c = 0; c < 64; ++c)
        gradient.push_back(Rgb{std::uint8_t(((1 - c) % 64 + 64) % 64), std::uint8_t(c), 0});
    for (int c = 63; c >= 0; --c)
        gradient.push_back(Rgb{std::uint8_t(((1 - c) % 64 + 64) % 64), std::uint8_t(c), 0});
    const int reg = tk.screen.get_palette(4);
    for (std::int64_t n = 0;; ++n) {
        tk.screen.set_rgb(reg, Rgb{40, 0, 0});
        tk.screen.set_raster(reg, table[std::size_t(n % 128)] + 1, gradient);
        show_frame(tk, true);
        if (delay_until_input(tk, 14, true)) break;
    }
    tk.screen.clear_raster();
    tk.screen.set_rgb(reg, Rgb{40, 0, 0});
}

/// A screw-head ornament in the current window.
void logoscrew(Toolkit& tk, int x, int y) {
    Screen& s = tk.screen;
    s.set_color(tk.colours.cedge2);
    s.arc(x + 4, y + 3, 45, 225, 5);
    s.set_color(tk.colours.cedge1);
    s.arc(x + 5, y + 4, 226, 46 + 360, 5);
    s.line(x + 1, y + 6, x + 7, y);
    s.set_color(tk.colours.cedge2);
    s.line(x + 2, y + 7, x + 8, y + 1);
}

void draw_name_layers(Toolkit& tk) {
    struct Layer {
        int x, y, fill;
    };
    const Layer main[] = {{70, 120, 8},  {72, 122, 15}, {71, 121, tk.colours.cedge2},
                          {60, 110, 15}, {62, 112, 8},  {61, 111, 4}};
    for (const Layer& l : main) logotype(tk, l.x, l.y, 12, l.fill, 0);
    for (int y : {40, 190, 370}) {
        logotype(tk, 70, y, 12, 8, 0);
        logotype(tk, 72, y + 2, 12, 15, 0);
        logotype(tk, 71, y + 1, 12, 7, 0);
    }
}

void draw_banner(Toolkit& tk) {
    savewindow(tk, 68, 280, 510, 65, true);
    for (auto [x, y] : {std::pair{10, 10}, {482, 10}, {10, 40}, {482, 40}}) logoscrew(tk, x, y);
    default_font(tk);
    const char* banner = "     STOCHASTIC PETRI-NET SIMULATOR   Quorla 1.35";
    outstr(tk, 9, 11, banner, 12, no_bar);
    outstr(tk, 10, 12, banner, 4, no_bar);
}

/// Writes colour register reg as c1 weighed against c2 by w.
void fadergb(Toolkit& tk, int reg, Rgb c1, Rgb c2, double w) {
    const auto mix = [w](int a, int b) { return std::uint8_t(std::trunc(a * (1 - w) + b * w)); };
    tk.screen.set_rgb(reg, Rgb{mix(c1.r, c2.r), mix(c1.g, c2.g), mix(c1.b, c2.b)});
    show_frame(tk);
}

}  // namespace

void logotype(Toolkit& tk, int x, int y, int scale, int fill, int outline) {
    Screen& s = tk.screen;
    s.set_fill_style(FillPattern::Solid, std::uint8_t(fill));
    s.set_color(std::uint8_t(outline));
    double left = 0;
    const double gap = letter_gap();
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        std::vector<Point> points;
        for (const Pt& p : kLetters[i])
            points.push_back(
                Point{x + int(std::lround((left + p.u) * scale)), y + int(std::lround(p.v * scale))});
        s.fill_poly(points);
        left += kWidths[i] + gap;
    }
}

void logo(Toolkit& tk, bool show) {
    DrawStateGuard guard(tk.screen);
    activewindow(tk, 0);
    boxcol(tk, 0, 0, Screen::max_x, Screen::max_y, tk.colours.cwindow);
    if (show) {
        framedn(tk, 10, 10, Screen::max_x - 20, Screen::max_y - 20);
        framedn(tk, 20, 20, Screen::max_x - 40, Screen::max_y - 40);
        draw_name_layers(tk);
        draw_banner(tk);
    }
    discard_events(tk);
    if (!show) return;
    logobar(tk);
    restorewindow(tk);
}

void copyright(Toolkit& tk) {
    DrawStateGuard guard(tk.screen);
    const int before = tk.windows.pwin;
    activewindow(tk, 0);
    savewindow(tk, 180, 135, 276, 205, true);
    default_font(tk);
    winframe(tk, "About", 3);
    Screen& s = tk.screen;
    const int text = s.get_palette(1), grey = s.get_palette(7), red = s.get_palette(4);
    const Rgb kept = s.get_rgb(text), from = s.get_rgb(grey), to = s.get_rgb(red);
    s.set_rgb(text, from);  // the text starts invisible on the grey window
    small_font(tk);
    boxdn(tk, 10, 28, 246, 35);
    outstr(tk, 15, 29, "          Quorla  1.35", 1, no_bar);
    outstr(tk, 15, 39, "     Stochastic Petri-Net Simulator ", 1, no_bar);
    outstr(tk, 15, 49, "          Revision    14/2/96", 1, no_bar);
    default_font(tk);
    buttonok(tk, 93, 165, false);  // the Ok button stands while the text fades in
    for (int i = 0; i <= 63; ++i) {
        fadergb(tk, text, from, to, i / 63.0);
        delay(tk, 31);
    }
    getescape2(tk, 93, 165);
    for (int i = 63; i >= 0; --i) {
        fadergb(tk, text, from, to, i / 63.0);
        delay(tk, 15);
    }
    restorewindow(tk);
    s.set_rgb(text, kept);
    if (tk.windows.win[before].dx != 0) activewindow(tk, before);
}

}  // namespace quorla
