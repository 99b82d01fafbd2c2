// Statistics of a run: the hooks that sum up activations, completions and token flows, and the
// measures and single observations computed from the sums.
#pragma once

#include <cstdint>
#include <limits>

#include "net/distributions.h"
#include "net/records.h"

namespace quorla {

/// What an analysis or the scope watches, and the sums that are not kept in the records.
struct Watch {
    std::uint8_t fxy = 1;    // watched measure 1..21 (experiments, mean values, automatic settling)
    std::uint8_t fxy2 = 1;   // watched observation 1..9 (distribution analysis, scope)
    Index messnr = 1;        // the watched transition or place
    Index messnr0 = 1;       // first place of the transit measure
    bool match = false;      // an observation of fxy2 of messnr happened
    bool matchx = false;     // an observation of fxy of messnr happened
    double transittime = 0;  // transit time sum between messnr0 and messnr
    Comp lasttransit = 0;    // time of the last transit update
    Comp memo = 0;           // previous arrival time (observation 4)
    Comp memo1 = 0;          // previous passage time (observation 5)
    Comp memo2 = 0;          // previous loss time (observation 6)
};

/// Hook flags: activation and completion of a transition, entry and exit of an arc's place.
enum class TransitionEvent : std::uint8_t { Activation = 1, Completion = 2 };
enum class Flow : std::uint8_t { In = 1, Out = 2 };

/// Names of the 21 measures (1..21) and of the 9 observations (1..9); index 0 is empty.
extern const char* const kMessname[22];
extern const char* const kVmessname[10];

// The two hooks run at every event, so they are inline.

/// Records an activation of t (whose record is rec) with its drawn delay d, or its completion. The
/// delay is the Double that was scheduled: a Single would hold a delay beyond 2^24 only roughly.
/// The end of the firing is summed as a Double, like every expression; near the end of the time
/// range that sum can round up past it, and then it is the range's last time instead of a
/// conversion out of range.
inline void messtrans(tra& rec, Watch& watch, Comp time, Index t, double d, TransitionEvent flag) {
    if (flag == TransitionEvent::Activation) {
        rec.throughput += 1;
        rec.utilisation += d;
        rec.lasttime = rec.nexttime;
        const double end = double(time) + d;
        rec.nexttime = end < 9223372036854775808.0 ? Comp(end) : std::numeric_limits<Comp>::max();
    }
    // Only the watched transition raises the flags.
    if (t != watch.messnr) return;
    if (flag == TransitionEvent::Activation) {
        if (watch.fxy2 >= 1 && watch.fxy2 <= 3) watch.match = true;
        if (watch.fxy >= 1 && watch.fxy <= 6) watch.matchx = true;
    }
    if (watch.fxy2 == 9) watch.match = true;
}

/// Records the flow of an arc that moves tokens (not a test arc) before its place's marking changes;
/// place is the arc's place, which the caller has at hand.
inline void messplatz(Net& net, Watch& watch, Comp time, const kan& arc, pla& place, Flow flag) {
    pla* const places = net.pla.data();
    if (arc.gewicht == 0 && arc.loss == 0) return;
    const Index h = arc.platzzeiger;
    const bool watched = h == watch.messnr;
    if (flag == Flow::In) {
        if ((h == watch.messnr0 || watched) && watch.messnr0 <= net.npla() && watch.messnr <= net.npla()) {
            const auto inside = places[watch.messnr0].throughput - places[watch.messnr].throughput;
            watch.transittime += double(time - watch.lasttransit) * double(inside);
            watch.lasttransit = time;
            if (watch.fxy == 21) watch.matchx = true;
        }
        place.throughput += arc.gewicht;
        place.loss += arc.loss;
        if (arc.gewicht > 0) place.passtime = time;
        if (arc.loss > 0) place.losstime = time;
        if (watched) {
            // Passage and loss distances are observed only when tokens passed or were lost.
            const bool seen =
                watch.fxy2 == 4 || (watch.fxy2 == 5 && arc.gewicht > 0) || (watch.fxy2 == 6 && arc.loss > 0);
            if (seen) watch.match = true;
            if (watch.fxy >= 7 && watch.fxy <= 17) watch.matchx = true;
        }
    }
    place.queuelength += double(time - place.lasttime) * double(place.markierung);
    place.lasttime = time;
    if (watched) {
        if (watch.fxy2 == 7 || watch.fxy2 == 8) watch.match = true;
        if (watch.fxy >= 18 && watch.fxy <= 20) watch.matchx = true;
    }
}

/// Measure kind of element e at time; -1 when not defined yet.
[[nodiscard]] float point(const Net& net, const Watch& watch, Comp time, int kind, Index e);

/// The same as a Double, before it becomes a Single: a sum is then its whole count, which a Single
/// holds exactly only up to 2^24.
[[nodiscard]] double measure(const Net& net, const Watch& watch, Comp time, int kind, Index e);

/// Whether measure kind is a count (ServiceSum, ArrivalSum, ThroughputSum, LossSum): it only grows
/// with the run, so an estimate of it needs a probe of model time.
[[nodiscard]] constexpr bool is_sum_measure(int kind) {
    return kind == 1 || kind == 7 || kind == 10 || kind == 14;
}

/// Observation kind of element e at time. Kinds 4 to 7 change state, so read each once per event.
[[nodiscard]] float vpoint(Net& net, Watch& watch, Comp time, DrawContext& draw, int kind, Index e);

/// Clears the sums of every place and transition and the transit sum.
void resultreset(Net& net, Watch& watch);

}  // namespace quorla
