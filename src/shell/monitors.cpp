/*
 * Draws three windows that follow a running net: a scrolling plot of one observation, the calendar
 * of events and the tokens queued in one place. Each set function opens its framed window, and the
 * matching show function repaints the contents from the engine's state, with that window already
 * current. The plot keeps its running series in Scope and takes samples from the engine's watch,
 * so clearscope resets both together. The edit functions make a window current, alternate between
 * drawing controls and waiting for input, and hand the screen back when a mouse press lands
 * outside the window.
 */
#include "shell/monitors.h"

#include <algorithm>
#include <cmath>

#include "base/numtext.h"
#include "base/text.h"
#include "net/distributions.h"
#include "net/measures.h"
#include "shell/drawing.h"
#include "shell/selectors.h"
#include "toolkit/controls.h"
#include "toolkit/lists.h"
#include "toolkit/plots.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

constexpr int X = Scope::x, Y = Scope::y, A = Scope::a, B = Scope::b;
constexpr std::uint8_t kPlot = 2, kMean = 10, kCurve = 14;

// The numbers are painted on the window colour instead of with no_bar, because they are rewritten
// at each sample over the old digits.
void scope_labels(Toolkit& tk, const Scope& s, const Engine& run) {
    const std::uint8_t bg = tk.colours.cwindow;
    outreal(tk, X - 40, Y, s.yr, 4, 2, tk.colours.cframe, bg);
    outreal(tk, X - 40, Y + 30, s.av, 4, 2, tk.colours.cscomand, bg);
    outreal(tk, X + A - 70, Y + B + 10, double(run.time), 9, 9, tk.colours.cframe, bg);
}

/// Draws a line in colour c within the plot.
void plot_line(Toolkit& tk, int x1, int y1, int x2, int y2, std::uint8_t c) {
    tk.screen.set_color(c);
    tk.screen.line(x1, y1, x2, y2);
}

/// Scrolls the plot and draws the strip of the newest sample.
void draw_sample(Toolkit& tk, Scope& s, const Engine& run) {
    // A jump of model time wider than the plot scrolls it whole; the width is bounded before it
    // becomes a pixel count, which it would overflow.
    const double width =
        s.scopescale == 0 ? 5.0 : std::trunc(double(run.time - s.lt) / double(s.t) * (A - 1));
    // With a span of 1000, 10 units of model time give 2.99, cut to 2 pixels; 3 units give 0.897,
    // cut to 0, and nothing scrolls.
    s.dxx = int(std::clamp(width, 0.0, double(A)));
    Image before;
    const bool scroll = s.dxx > 0 && s.dxx < A;
    // The part that survives the scroll is read before the new strip is drawn over its right end.
    // Put back at X it is A - dxx wide and stops just short of the strip.
    if (scroll) before = tk.screen.get_image(X + s.dxx, Y, X + A - 1, Y + B - 1);
    if (s.dxx > 0) {
        boxcol(tk, X + A - s.dxx, Y, s.dxx - 1, B - 1, kPlot);
        plot_line(tk, X + A - s.dxx, scope_row(s, s.ex), X + A - 1, scope_row(s, s.ex), kMean);
    }
    // The curve is a staircase: the previous value is held across the strip, and the last column
    // climbs or falls to the new one.
    plot_line(tk, X + A - 1, scope_row(s, s.lv), X + A - 1, scope_row(s, s.av), kCurve);
    if (s.dxx > 0) plot_line(tk, X + A - s.dxx, scope_row(s, s.lv), X + A - 1, scope_row(s, s.lv), kCurve);
    if (scroll) tk.screen.put_image(X, Y, before, PutOp::Copy);
}

/// Waits for the next press or held left button; true when it lies inside the current window.
bool next_click_inside(Toolkit& tk) {
    tk.dialog.first = false;
    while (!pressed(tk) && tk.input.key != Key::LeftHeld) {
    }
    const Window& w = current_window(tk);
    const int k = tk.input.key;
    // The poll hands a right press over as Esc; the right button still down tells it from the key.
    const bool right_press = k == Key::Escape && (tk.input.buttons & 2) != 0;
    const bool mouse = k == Key::LeftPress || k == Key::LeftHeld || right_press;
    // A key counts as inside wherever the pointer is, so only a mouse press outside the window
    // ends a settings loop.
    return !mouse || areaxy(tk.input.mouse_clicked_x, tk.input.mouse_clicked_y, w.x, w.y, w.dx, w.dy);
}

/// Opens a framed monitoring window on the screen, with the small font set for its labels.
void open_monitor(Toolkit& tk, int x, int y, int w, int h, const char* title) {
    activewindow(tk, 0);
    savewindow(tk, x, y, w, h, true);
    default_font(tk);
    winframe(tk, title, 3);
    small_font(tk);
}

/// Opens a monitoring window's settings loop: the window current, not in the background.
void begin_settings(Toolkit& tk, int slot) {
    activewindow(tk, slot);
    tk.windows.win[slot].back = false;
    mouse_cursor(tk, true);
    tk.dialog.first = true;
}

// Counterpart of begin_settings: the slot goes back to the background and window 0 is current
// again.
void end_settings(Toolkit& tk, int slot) {
    mouse_cursor(tk, false);
    tk.windows.win[slot].back = true;
    activewindow(tk, 0);
    tk.dialog.first = true;
}

/// The text colour that reads on a bar of colour c.
std::uint8_t text_on(std::uint8_t c) { return (c == 0 || c == 1 || c == 4 || c == 5 || c == 8) ? 15 : 0; }

}  // namespace

// A capacity of 5 with 2 reserved and 4 marked gives 5 - 6 = -1, returned as 0. The sum is formed
// in 64 bits, so two large counts do not overflow.
std::int64_t queue_free(const pla& place) {
    // Reserved tokens and marking together may pass the capacity: nothing is free then.
    const std::int64_t used = std::int64_t(place.reserviert) + place.markierung;
    return std::max<std::int64_t>(0, std::int64_t(place.kapazitaet) - used);
}

// Value 0 lies on the bottom row Y + B - 1 = 109 and yr on the top row 30. With yr 2, the value 1
// gives 0.5 * 79 = 39.5, cut to 39, so row 70.
int scope_row(const Scope& s, double v) {
    const int row = Y + B - 1 - int(std::trunc(v / s.yr * (B - 1)));
    return std::clamp(row, Y, Y + B - 1);
}

void setscope(Toolkit& tk, Scope& s, Net&, Engine& run) {
    DrawStateGuard guard(tk.screen);
    open_monitor(tk, 60, 280, 530, 150, "Real Time Scope");
    outstr(tk, X + A + 22, Y - 10, "test-value", tk.colours.cframe, no_bar);
    outstr(tk, X + A + 22, Y + 15, "test-point", tk.colours.cframe, no_bar);
    outstr(tk, X + A + 22, Y + 51, "x-axis    measure   time", tk.colours.cframe, no_bar);
    default_font(tk);
    // The scale is set before clearscope, which prints yr beside the plot but does not reset it.
    s.yr = 2.0;
    boxdn(tk, X - 1, Y - 1, A + 1, B + 1);
    clearscope(tk, s, run);
}

void clearscope(Toolkit& tk, Scope& s, Engine& run) {
    DrawStateGuard guard(tk.screen);
    default_font(tk);
    s.s1 = s.s2 = 0;
    // A match still pending from before the clear must not become the first sample of the new
    // series.
    run.watch.match = false;
    run.watch.memo = run.watch.memo1 = run.watch.memo2 = 0;
    s.l = 1;
    s.av = 0;
    s.lt = run.time;  // the time axis starts at the clear, also when a reset has taken the clock back
    boxcol(tk, X, Y, A - 1, B - 1, kPlot);
    outstr(tk, X - 16, Y + B - 10, "0", tk.colours.cframe, tk.colours.cwindow);
    // Ten blanks erase the time at the left end of the axis; showscope writes it again once model
    // time exceeds the span s.t.
    outstr(tk, X, Y + B + 10, std::string(10, ' '), tk.colours.cframe, tk.colours.cwindow);
    scope_labels(tk, s, run);
}

void showscope(Toolkit& tk, Scope& s, Net& net, Engine& run, bool loaded) {
    if (!loaded) return;
    DrawStateGuard guard(tk.screen);
    default_font(tk);
    if (run.event == 0) clearscope(tk, s, run);
    // In time mode a call without a match goes on and samples the old s.av again, so the curve
    // also advances between observations. In step mode only a match counts.
    if (!run.watch.match && s.scopescale != 1) return;
    if (run.watch.match) {
        DrawContext draw = run.draw();
        s.av = vpoint(net, run.watch, run.time, draw, run.watch.fxy2, run.watch.messnr);
    }
    // While l is 1 this is the first sample, which sets both extremes whatever the series before
    // left in them.
    if (s.av > s.samplemax || s.l == 1) s.samplemax = s.av;
    if (s.av < s.samplemin || s.l == 1) s.samplemin = s.av;
    // A sample above the top raises the scale to half as much again before autoscale adjusts it: a
    // sample of 4 asks for 6.
    if (s.av > s.yr) {
        double lo = 0;
        s.yr = 1.5 * s.av;
        int steps = 10;
        autoscale(lo, s.yr, steps);
    }
    s.s1 += s.av;
    s.s2 += s.av * s.av;
    s.ex = s.s1 / double(s.l);
    // Variance from the running sums, with l - 1 as divisor, hence not for the first sample.
    // Samples 1 and 3 give s1 = 4 and s2 = 10, so (10 - 16 / 2) / 1 = 2.
    if (s.l > 1) s.dx = (s.s2 - s.s1 * s.s1 / double(s.l)) / double(s.l - 1);
    if (s.l > 1) draw_sample(tk, s, run);
    s.lv = s.av;
    // The reference time moves on only after a scroll, so steps too short for a pixel add up. With
    // a span of 1000, 2 units give 0 pixels, but the next 2 make it 4 units and 1 pixel.
    if (s.dxx > 0) s.lt = run.time;
    if (run.time > s.t)
        loutreal(tk, X, Y + B + 10, double(run.time - s.t), 9, 9, tk.colours.cframe, tk.colours.cwindow);
    scope_labels(tk, s, run);
    ++s.l;
    // The match is used up here, so that one observation does not enter the series twice as new.
    run.watch.match = false;
}

void editscope(Toolkit& tk, Scope& s, int slot, Net& net, Engine& run) {
    DrawStateGuard guard(tk.screen);
    begin_settings(tk, slot);
    Watch& w = run.watch;
    ListState& kinds = s.observation_list;
    if (kinds.entries.empty()) {
        kinds.entries = observation_names();
        position_list(kinds, w.fxy2, 4);
    }
    bool first_pass = true;
    do {
        default_font(tk);
        const int kind_before = w.fxy2;
        selectbox(tk, X + A + 25, 35, kinds, 15, 4, 13);
        w.fxy2 = std::uint8_t(kinds.chosen() + 1);
        // Values of another kind do not belong in the old series or on its scale, so both start
        // afresh.
        if (w.fxy2 != kind_before) {
            s.yr = 2.0;
            clearscope(tk, s, run);
        }
        // The element names are refilled only on opening or when the choice crosses between place
        // observations and the others. The element number survives the opening if it is still in
        // the list; after a crossing it would name an unrelated element and goes back to 1.
        if (first_pass || is_place_observation(kind_before) != is_place_observation(w.fxy2)) {
            s.element_list.entries = observed_names(net, w.fxy2);
            if (!first_pass || w.messnr > Index(s.element_list.n())) w.messnr = 1;
            position_list(s.element_list, w.messnr, 4);
            tk.dialog.first = true;
        }
        first_pass = false;
        selectbox(tk, X + A + 25, 60, s.element_list, 15, 4, 13);
        // Rows count from 0 and elements from 1; with no row chosen the element number stays.
        if (s.element_list.chosen() >= 0) w.messnr = Index(s.element_list.chosen() + 1);
        buttonradio(tk, X + A + 66, 82, {"    ", "    "}, s.scopescale,
                    false);  // boxes before "measure" and "time"
        double t = double(s.t);
        if (number_field(tk, X + A + 25, 99, t, 17, 10, 10, kCompMax)) s.t = Comp(round_even(t));
    } while (next_click_inside(tk));
    end_settings(tk, slot);
}

void setcalendar(Toolkit& tk) {
    DrawStateGuard guard(tk.screen);
    open_monitor(tk, 420, 140, 205, 303, "Calendar");
    outstr(tk, 9, 27, "event        time", tk.colours.cframe, no_bar);
    boxdn(tk, 7, 38, 182, 250);
}

void showcalendar(Toolkit& tk, const Net& net, const Engine& run, std::uint8_t ccal, bool loaded) {
    if (!loaded) return;
    DrawStateGuard guard(tk.screen);
    default_font(tk);
    const std::vector<kalender> entries = run.calendar();
    // The frame is 250 pixels high and holds 25 rows of 10, so further entries are left out. With
    // 3 entries, rows 3 to 24 are wiped below, which removes what a longer calendar left there.
    const int shown = std::min<int>(int(entries.size()), 25);
    const std::uint8_t fg = text_on(ccal);
    for (int i = 0; i < shown; ++i) {
        const kalender& e = entries[std::size_t(i)];
        const int y = 40 + 10 * i;
        boxcol(tk, 8, y - 1, 76, 8, ccal);
        boxcol(tk, 88, y - 1, 99, 8, ccal);
        outstr(tk, 10, y, net.tra[e.transition].name, fg, no_bar);
        if (e.aktivtakt == run.takt) outstr(tk, 77, y, "*", fg, no_bar);
        outstr(tk, 90, y, strreal(double(e.zeit), 12, 12), fg, no_bar);
    }
    for (int i = shown; i < 25; ++i) boxcol(tk, 8, 39 + 10 * i, 179, 8, tk.colours.cwindow);
}

void setqueue(Toolkit& tk) {
    DrawStateGuard guard(tk.screen);
    open_monitor(tk, 50, 70, 104, 374, "Queue");
    const std::pair<const char*, int> labels[] = {
        {"name", 25}, {"queuetyp", 46}, {"capacity", 66}, {"reserved", 86}, {"free", 106}};
    for (const auto& [text, y] : labels) {
        outstr(tk, 9, y, text, tk.colours.cframe, no_bar);
        // The first label stands 21 pixels above the second, the others 20 apart. The extra pixel
        // for "name" keeps the frames evenly spaced at 37, 57, 77, 97 and 117, each 2 above the
        // text showqueue writes.
        boxdn(tk, 6, y + 12 - (y == 25 ? 0 : 1), 69, 10);
    }
    outstr(tk, 9, 126, "color", tk.colours.cframe, no_bar);
    boxdn(tk, 6, 137, 69, 201);
    outstr(tk, 9, 337, "marking", tk.colours.cframe, no_bar);
    boxdn(tk, 6, 348, 69, 10);
}

void showqueue(Toolkit& tk, const Net& net, const Engine& run, const NetColours& nc, bool tokenc, Index p) {
    if (net.npla() == 0 || p < 1 || p > net.npla()) return;
    DrawStateGuard guard(tk.screen);
    default_font(tk);
    const pla& place = net.pla[p];
    const std::uint8_t fg = nc.csdata, bg = tk.colours.cwindow;
    const char* kind = place.queuetyp == QueueType::Fifo   ? "FIFO  "
                       : place.queuetyp == QueueType::Lifo ? "LIFO  "
                                                           : "RANDOM";
    // The name is cut or padded to 8 characters, so a short name covers all of a longer one shown
    // before.
    outstr(tk, 9, 39, cut(place.name, 8) + std::string(8 - std::min<std::size_t>(8, place.name.size()), ' '),
           fg, bg);
    outstr(tk, 9, 59, kind, fg, bg);
    outint(tk, 9, 79, place.kapazitaet, 8, fg, bg);
    outint(tk, 9, 99, place.reserviert, 8, fg, bg);
    outint(tk, 9, 119, queue_free(place), 8, fg, bg);
    outint(tk, 9, 350, place.markierung, 8, fg, bg);
    int k = 0;
    // An empty place starts at 0: its cluster links are not followed and the loop at the end
    // blanks all 20 rows.
    std::int64_t c = place.markierung > 0 ? std::int64_t(place.markzeigbot) : 0;
    while (c > 0 && k < 20) {
        const cluster& cl = run.working_cluster(Index(c));
        // Ten token colours are reused in turn: farbe 12 is drawn with entry 2.
        const std::uint8_t colour = tokenc ? nc.tokencol[cl.farbe % 10] : nc.cqueue;
        const std::string& name =
            cl.farbe + 1 < net.colname.size() ? net.colname[cl.farbe + 1] : std::string();
        // A cluster stands for size tokens of one colour, each with its own box. Boxes stack
        // upwards from y 328 for the first to 138 for the twentieth, where the frame is full.
        for (std::uint32_t i = 0; i < cl.size && k < 20; ++i) {
            ++k;
            boxup(tk, 7, 338 - 10 * k, 67, 9);
            boxcol(tk, 8, 339 - 10 * k, 65, 7, colour);
            small_font(tk);
            outstr(tk, 9, 340 - 10 * k, name, text_on(colour), no_bar);
            default_font(tk);
        }
        // The top cluster ends the queue, so its nextcluster is not followed.
        if (Index(c) == place.markzeigtop) break;
        c = cl.nextcluster;
    }
    for (int j = k + 1; j <= 20; ++j) boxcol(tk, 7, 338 - 10 * j, 67, 9, bg);
}

void editqueue(Toolkit& tk, Monitors& m, int slot, const Net& net, const Engine& run, const NetColours& nc,
               bool tokenc) {
    DrawStateGuard guard(tk.screen);
    begin_settings(tk, slot);
    // The list is refilled at each opening; its row i stands for place i + 1.
    m.place_list.entries = observed_names(net, 4);
    position_list(m.place_list, m.viewplatz, 5);
    do {
        default_font(tk);
        selectbox(tk, 9, 40, m.place_list, 8, 5, 10);
        if (m.place_list.chosen() >= 0) m.viewplatz = Index(m.place_list.chosen() + 1);
        showqueue(tk, net, run, nc, tokenc, m.viewplatz);
    } while (next_click_inside(tk));
    end_settings(tk, slot);
}

}  // namespace quorla
