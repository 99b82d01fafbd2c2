// The three windows that watch a run beside the net: the real-time scope of one observation, the
// event calendar and the token queue of one place.
#pragma once

#include <cstdint>

#include "editor/settings.h"
#include "net/engine.h"
#include "toolkit/lists.h"
#include "toolkit/toolkit.h"

namespace quorla {

/// The scope's geometry, settings and series.
struct Scope {
    static constexpr int x = 50, y = 30;   // top-left corner of the plot in the scope window
    static constexpr int a = 300, b = 80;  // plot width and height in pixels
    double yr = 2.0;                       // value at the top of the plot
    Comp t = 1000;                         // time span of the plot width (time mode)
    int scopescale = 1;                    // x axis: 0 one step per observation, 1 proportional to model time
    double s1 = 0, s2 = 0;                 // sum and sum of squares of the samples
    std::int64_t l = 1;                    // sample counter (never wraps)
    double av = 0;                         // the current sample
    double lv = 0;                         // the sample plotted last
    Comp lt = 0;                           // model time of the last scroll
    int dxx = 0;                           // width of the last scroll
    double ex = 0, dx = 0;                 // mean and variance of the series
    double samplemin = 0, samplemax = 0;
    ListState observation_list, element_list;
};

/// The place the queue window shows and the scope; the windows' slots are the editor's.
struct Monitors {
    Index viewplatz = 1;
    Scope scope;
    ListState place_list;
};

/// The room a place has left for tokens: capacity less reserved tokens and marking, at least 0.
[[nodiscard]] std::int64_t queue_free(const pla& place);

/// The plot row of value v, kept within the plot.
[[nodiscard]] int scope_row(const Scope& s, double v);

/// Opens the scope window (on the screen) and clears it.
void setscope(Toolkit& tk, Scope& s, Net& net, Engine& run);
/// Starts the series anew and draws the empty plot and its labels.
void clearscope(Toolkit& tk, Scope& s, Engine& run);
/// Takes one sample into the scope (with the scope window current).
void showscope(Toolkit& tk, Scope& s, Net& net, Engine& run, bool loaded);
/// The settings loop of the open scope window in slot: observation, element, x axis and time span.
void editscope(Toolkit& tk, Scope& s, int slot, Net& net, Engine& run);

/// Opens the calendar window; refills it (with that window current).
void setcalendar(Toolkit& tk);
void showcalendar(Toolkit& tk, const Net& net, const Engine& run, std::uint8_t ccal, bool loaded);

/// Opens the queue window; fills it with place p (with that window current).
void setqueue(Toolkit& tk);
void showqueue(Toolkit& tk, const Net& net, const Engine& run, const NetColours& nc, bool tokenc, Index p);
/// The settings loop of the open queue window in slot: the place shown.
void editqueue(Toolkit& tk, Monitors& m, int slot, const Net& net, const Engine& run, const NetColours& nc,
               bool tokenc);

}  // namespace quorla
