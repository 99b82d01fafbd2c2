// Run initialisation and the time step.
#include "net/engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quorla {

// Lays out each place's working queue from its start clusters and clears what an earlier run left
// behind. The queue is doubly linked by cluster number, and both its ends hold the negated place
// number, which is how packcluster tells an end from a neighbour and finds the place to update.
void Engine::anfangsbelegung() {
    tra* const T = net_.tra.data();
    pla* const P = net_.pla.data();
    // Working clusters are numbered after the start clusters.
    clu_.assign(net_.clu.begin(), net_.clu.end());
    for (Index t = 1; t <= net_.ntra(); ++t) T[t].aktiv = false;
    for (Index p = 1; p <= net_.npla(); ++p) {
        pla& place = P[p];
        place.markierung = 0;
        place.reserviert = 0;
        place.limit = 0;
        // For place 3 with start clusters of 2, 0 and 5 tokens, two working clusters arise: the
        // bottom one has lastcluster -3, the top one nextcluster -3, and the marking is 7.
        const std::int64_t end = -std::int64_t(p);
        Index below = 0;
        for (Index s = place.anfmarkzeig; s != 0; s = Index(net_.clu[s].lastcluster)) {
            if (net_.clu[s].size == 0) continue;  // an empty start cluster lays nothing out
            const Index c = new_cluster(net_.clu[s].farbe, net_.clu[s].size);
            clu_[c].lastcluster = below == 0 ? end : std::int64_t(below);
            if (below == 0) place.markzeigbot = c;
            if (below != 0) clu_[below].nextcluster = c;
            place.markierung += net_.clu[s].size;
            below = c;
        }
        if (below != 0) {
            clu_[below].nextcluster = end;
            place.markzeigtop = below;
        }
        place.limit = place.markierung;
    }
}

void Engine::refresh_form() {
    // The edits that can enable a transition have listed what they touched (runedits.cpp).
    if (form_.stale(net_)) form_.build(net_);
}

// The order matters: the form and the marking must stand before the first suspects are listed, and
// the clock must be 0 before settling, which compares it with the settling time.
void Engine::initsim(bool automatic) {
    form_.build(net_);
    anfangsbelegung();
    putfirstsuspect();
    kal_.clear();
    eos = RunEnd::Running;
    eos_shown = false;
    run_broken = false;
    stepphase = 0;
    event = 0;
    takt = 0;
    time = 0;
    if (automatic && net_.varx.kind != 9 && net_.vary.kind != 9) {
        autosettling();
    } else {
        settling();
    }
    // Comes after settling, so that what was gathered on the way to the steady state does not
    // count in the results.
    resultreset(net_, watch);
}

// Asks the observer first and the surrounding analysis only when the answer was to go on. An empty
// break_run is skipped, since calling it would throw.
Engine::SettlingEnd Engine::settling_break(bool automatic) {
    if (observer_ == nullptr) return SettlingEnd::None;
    const SettlingAnswer answer = observer_->break_settling(automatic);
    if (answer == SettlingAnswer::Break) return SettlingEnd::Settling;
    // A key meant for the analysis around the run reaches its question too.
    if (answer == SettlingAnswer::GoOn && break_run && break_run()) {
        run_broken = true;
        return SettlingEnd::Run;
    }
    return SettlingEnd::None;
}

// Runs whole steps until the clock reaches the settling time, then makes that moment the new time
// 0. The last step may carry the clock past the settling time.
void Engine::settling() {
    if (net_.settle == 0) return;
    if (observer_ != nullptr) observer_->begin_settling(false);
    while (time < net_.settle && eos == RunEnd::Running) {
        timestep(false);
        const SettlingEnd end = settling_break(false);
        if (end == SettlingEnd::Settling) net_.settle = 0;  // and the setting stays at 0
        if (end == SettlingEnd::Run) break;
    }
    if (observer_ != nullptr) observer_->end_settling();
    maxauto = time;
    // Pending completions move back by the same amount as the clock, so their remaining delays
    // hold: at time 120 an entry due at 130 becomes due at 10. This must precede clearing the
    // time.
    shift_calendar(-time);
    takt = 0;
    event = 0;
    time = 0;
}

// Gives the place whose marking shows whether the run has settled, or 0 when the watched number is
// out of range or the transition has no arcs. The caller then skips settling altogether.
Index Engine::autosettling_place() const {
    const tra* const T = net_.tra.data();
    const kan* const K = net_.kan.data();
    const Index e = watch.messnr;
    if (watch.fxy >= 7) return e >= 1 && e <= net_.npla() ? e : 0;
    if (e < 1 || e > net_.ntra()) return 0;
    // A transition without input arcs is watched at its first output place.
    const Index arc = T[e].eingkante != 0 ? T[e].eingkante : T[e].ausgkante;
    return arc == 0 ? 0 : K[arc].platzzeiger;
}

void Engine::autosettling() {
    const Index place = autosettling_place();
    if (place == 0) return;
    resultreset(net_, watch);
    if (observer_ != nullptr) observer_->begin_settling(true);
    const bool done = autosettle_at(place);
    if (observer_ != nullptr) observer_->end_settling();
    if (!done) {
        // The run ended: clock and counters stay as they are, and the message says why.
        if (observer_ != nullptr) observer_->eosmessage();
        eos_shown = observer_ != nullptr;
        return;
    }
    shift_calendar(-time);
    takt = 0;
    event = 0;
    time = 0;
}

// Takes a sample of the place's marking each time matchx comes on and keeps the latest 15. It
// stops once the ring is full and none of the five oldest samples lies strictly below or strictly
// above all of the five newest.
bool Engine::autosettle_at(Index place) {
    pla* const P = net_.pla.data();
    constexpr int kRing = 15;
    std::array<float, kRing> sample{};
    std::array<Comp, kRing> at{};
    int pos = 0;
    bool full = false;
    bool trend = false;
    bool broken = false;
    do {
        trend = false;
        pos = (pos + 1) % kRing;
        // Writing starts at slot 1, so the index returns to 0 exactly with the 15th sample.
        if (pos == 0) full = true;
        watch.matchx = false;
        while (!watch.matchx) {
            timestep(false);
            if (eos != RunEnd::Running) return false;
            // A break ends this settling with the samples taken so far; the next one runs whole.
            if (settling_break(true) != SettlingEnd::None) {
                broken = true;
                break;
            }
        }
        sample[std::size_t(pos)] = float(P[place].markierung);
        at[std::size_t(pos)] = time;
        if (broken) break;
        if (full) {
            for (int i = 1; i <= 5; ++i) {
                // Offset 1 from pos is the oldest sample and offset 15 is pos itself, the newest.
                // With recent values 4, 5, 6, 5, 4 an old 3 shows a trend, while an old 4 does
                // not, because equality counts for neither side.
                const float old = sample[std::size_t((pos + i) % kRing)];
                bool below = true;
                bool above = true;
                for (int j = 11; j <= 15; ++j) {
                    const float recent = sample[std::size_t((pos + j) % kRing)];
                    below = below && old < recent;
                    above = above && old > recent;
                }
                if (below || above) trend = true;
            }
        }
    } while (!full || trend);
    // The steady stretch is dated from the oldest sample kept. After a break before the ring
    // filled, that slot still holds 0 and cannot raise maxauto.
    maxauto = std::max(maxauto, at[std::size_t((pos + 1) % kRing)]);
    return true;
}

void Engine::getspeed() {
    if (observer_ == nullptr) {
        speed = 0;
        return;
    }
    const std::uint32_t seqnr_before = seqnr;  // a run must not depend on the machine's speed
    speedflag = true;
    initrnd(rng);
    initsim(false);
    const std::int64_t first = observer_->ticks();
    // Waits for the clock to change, so that the measurement begins at the start of a tick and not
    // partway through one.
    std::int64_t start = observer_->ticks();
    while (start == first) start = observer_->ticks();
    std::int64_t passed = 0;
    while ((passed = observer_->ticks() - start) < 5) timestep(false);
    // The factor turns events per tick into events per second: 1000 events in 5 ticks give 3646.
    speed = float(double(event) / double(passed) * 18.23);
    speedflag = false;
    seqnr = seqnr_before;
}

// A true result implies that there is an observer, so callers may use the pointer without testing
// it again.
bool Engine::shows_events() const {
    return observer_ != nullptr &&
           (steptyp == StepType::Event || steptyp == StepType::Step || steptyp == StepType::RunSlow);
}

void Engine::shown(Index t) {
    if (shows_events()) observer_->showevent(t);
}

// Needs a calendar that is not empty; both calling loops test that first.
inline void Engine::complete_next(bool& jump) {
    transnr = getcalentry(jump);
    const RunTransition& rt = form_.transitions[transnr];
    deaktivierung(transnr, rt);
    putdeaktsuspect(transnr, rt);
    ++event;
}

// Takes the last suspect, so a choice among several must have been made by select beforehand. A
// disabled one leaves the list without counting as an event.
inline Engine::Start Engine::start_last() {
    transnr = kon_.back();
    kon_.pop_back();
    const RunTransition& rt = form_.transitions[transnr];
    if (!konzessionstest(rt)) return Start::Disabled;
    // The completion is scheduled before any tokens move, so a delay beyond the time range leaves
    // the marking untouched.
    if (!putcalentry(transnr, rt)) return Start::OutOfRange;
    aktivierung(rt);
    putaktsuspect(rt);
    ++event;
    return Start::Started;
}

// Returns false when it stopped after one event. The phase stays at 1 and zeitsprung_ is kept, so
// the next call resumes at the same point.
bool Engine::complete_due(bool single) {
    while (!kal_.empty() && !zeitsprung_) {
        complete_next(zeitsprung_);
        shown(transnr);
        if (single) return false;
    }
    stepphase = 2;
    return true;
}

bool Engine::start_suspects(bool single) {
    while (!kon_.empty()) {
        const std::size_t pkon = kon_.size();
        // A lone suspect needs no choice, but the replay has to check even that one against its
        // path.
        if (pkon > 1 || anac) select(pkon);
        const Start started = start_last();
        if (started == Start::Disabled) continue;
        if (started == Start::OutOfRange) return false;
        shown(transnr);
        // In the replay this ends the step after one activation, even with suspects left on the
        // list.
        if (anac && !kal_.empty()) break;
        if (single) return false;
    }
    stepphase = 0;
    return true;
}

void Engine::end_of_step() {
    if (kon_.empty() && kal_.empty()) eos = RunEnd::Dead;
    const bool per_atom = display.speedr == 1 && steptyp == StepType::RunSlow;
    if (per_atom && eos == RunEnd::Running && observer_ != nullptr && !kal_.empty()) {
        // A wait longer than the clock can count is the longest one, not a conversion out of range.
        const double ms =
            std::min(std::trunc(display.viewspeed * 1000 * double(kal_.front().zeit - time)), 9e18);
        observer_->wait_ms(std::int64_t(ms));
    }
}

// Flattened: the work of a step is inlined whole, which keeps the fast run's loop in one piece.
[[gnu::flatten, gnu::aligned(64)]] void Engine::whole_steps(std::int64_t steps, std::int64_t until) {
    // The button that drives the run stays the same through the call.
    const bool show = shows_events();
    // At least one step is made, and a step is never split, so the event count may pass `until`.
    do {
        if (kon_.empty() && kal_.empty()) {
            eos = RunEnd::Dead;
            return;
        }
        if (eos == RunEnd::Dead) eos = RunEnd::Running;
        ++takt;
        bool jump = false;
        while (!kal_.empty() && !jump) {
            complete_next(jump);
            if (show) observer_->showevent(transnr);
        }
        zeitsprung_ = jump;
        while (!kon_.empty()) {
            const std::size_t pkon = kon_.size();
            if (pkon > 1) select(pkon);
            const Start started = start_last();
            if (started == Start::Disabled) continue;
            if (started == Start::OutOfRange) {
                // Leaves the step in its suspect phase, so that a later call continues there
                // through phase_step.
                stepphase = 2;
                return;
            }
            if (show) observer_->showevent(transnr);
        }
        end_of_step();
    } while (--steps > 0 && event < until && eos == RunEnd::Running);
}

// Without single it finishes one step. With single it goes on across step boundaries until an
// event happens, since a step's remainder may hold only disabled suspects.
void Engine::phase_step(bool single) {
    for (;;) {
        if (stepphase == 0) {
            if (kon_.empty() && kal_.empty()) {
                eos = RunEnd::Dead;
                return;
            }
            // A dead run that an edit brought back to life goes on.
            if (eos == RunEnd::Dead) eos = RunEnd::Running;
            ++takt;
            zeitsprung_ = false;
            stepphase = 1;
        }
        if (stepphase == 1 && !complete_due(single)) return;
        if (stepphase == 2 && !start_suspects(single)) return;
        end_of_step();
        if (!single) return;
    }
}

void Engine::timestep(bool single) {
    // The net may have been edited since the last call.
    refresh_form();
    // Follows the refresh, so that the recheck works on a form that matches the edited net.
    recheck_suspects();
    if (single || stepphase != 0 || anac) {
        phase_step(single);
    } else {
        whole_steps(1, std::numeric_limits<std::int64_t>::max());
    }
}

void Engine::timesteps(std::int64_t events) {
    refresh_form();
    recheck_suspects();
    const std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // Caps the target instead of overflowing: at event 1000 with 16 more wanted it is 1016, and
    // near the type's limit it is the limit.
    const std::int64_t until = events >= most - event ? most : event + events;
    if (stepphase != 0 || anac) {
        // A step left in the middle, or the replay, which stops after each activation.
        phase_step(false);
    } else {
        whole_steps(most, until);
    }
}

}  // namespace quorla
