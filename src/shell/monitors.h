// The three windows that watch a run beside the net: the real-time scope of one observation, the
// event calendar and the token queue of one place.
#pragma once

#include <cstdint>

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
    int last_kind = 2;  // the observation kind before the settings pass
    ListState observation_list, element_list;
};

/// The monitoring windows' slots (0 when closed) and the place the queue window shows.
struct Monitors {
    int scopeflag = 0, calflag = 0, queueflag = 0;
    Index viewplatz = 1;
    Scope scope;
    ListState place_list;
};

/// The plot row of value v.
[[nodiscard]] int scope_row(const Scope& s, double v);

void setscope(Toolkit& tk, Scope& s, Net& net, Engine& run);
void clearscope(Toolkit& tk, Scope& s, Engine& run);
/// Takes one sample into the scope (with the scope window current).
void showscope(Toolkit& tk, Scope& s, Net& net, Engine& run, bool loaded);
/// The settings loop of the open scope window; first is set for its first pass.
void editscope(Toolkit& tk, Scope& s, Net& net, Engine& run, int& curvenr);

void setcalendar(Toolkit& tk);
void showcalendar(Toolkit& tk, const Net& net, const Engine& run, bool loaded);

void setqueue(Toolkit& tk);
void showqueue(Toolkit& tk, const Net& net, const Engine& run, bool tokenc, Index p);
void editqueue(Toolkit& tk, Monitors& m, const Net& net, const Engine& run, bool tokenc);

/// Refreshes the open windows after an event, a Reset or Run fast: each is made current, shown and
/// the window current before made current again.
void refresh_monitors(Toolkit& tk, Monitors& m, Net& net, Engine& run, bool loaded, bool tokenc);

}  // namespace quorla
