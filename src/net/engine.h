// The simulation engine: one run of a net from its initial marking, driven step by step.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "net/distributions.h"
#include "net/measures.h"
#include "net/observer.h"
#include "net/random.h"
#include "net/records.h"
#include "net/runform.h"
#include "net/runlist.h"

namespace quorla {

/// End-of-simulation codes.
enum class RunEnd : std::uint8_t {
    Running = 0,     // the run goes on
    Dead = 1,        // no suspect and an empty calendar
    TimeRange = 2,   // a delay would end beyond the time range
    BreakPoint = 3,  // a break point was reached
};

/// Events a fast run makes between two calls of its poll, at first: its poll counts the calls to
/// reach the desktop about once a frame, so a larger first batch would leave a clock that stands
/// still polled too seldom. While the calls are quick the batch grows up to kFastRunMostEvents.
inline constexpr std::int64_t kFastRunEvents = 16;
inline constexpr std::int64_t kFastRunMostEvents = 16384;

/// The simulation button that drives the run.
enum class StepType : std::uint8_t { None = 0, Reset = 1, Event = 2, Step = 3, RunSlow = 4, RunFast = 5 };

/// Display settings that the engine reads.
struct DisplaySettings {
    std::uint8_t speedr = 0;  // 0 delay per event, 1 delay per time unit
    double viewspeed = 0;     // the delay in seconds
};

/// One run of a net. The engine works on the net's records (markings, flags, statistics) and
/// keeps the rest of the run state itself.
class Engine {
  public:
    explicit Engine(Net& net, EngineObserver* observer = nullptr) : net_(net), observer_(observer) {}

    /// Resets the run to the initial marking, settles it, clears the statistics; settles
    /// automatically when automatic is set and no variable is an arc's third weight parameter.
    void initsim(bool automatic);
    /// One step; with single set, steps until one event happened or the run ended.
    void timestep(bool single);
    /// Whole steps, as timestep(false) makes them one at a time, until at least `events` more
    /// events happened or the run ended. The net's edits are looked at once, before the first: a
    /// fast run's work between two calls of its poll.
    void timesteps(std::int64_t events);
    /// Events per second over five clock ticks; leaves the run to be initialised again.
    void getspeed();

    /// The live calendar entries in the order they complete.
    [[nodiscard]] std::vector<kalender> calendar() const;
    /// Moves every live calendar entry by delta time units.
    void shift_calendar(Comp delta);
    /// Live calendar entries.
    [[nodiscard]] std::size_t nkal() const { return kal_.size(); }
    /// The suspect list.
    [[nodiscard]] std::span<const Index> suspects() const { return kon_.view(); }
    /// Working cluster c (the start clusters' numbers come first).
    [[nodiscard]] const cluster& working_cluster(Index c) const { return clu_[c]; }
    /// Highest cluster number in use, start clusters included.
    [[nodiscard]] Index nclu() const { return Index(clu_.size() - 1); }

    Random rng;                         // both generators
    Watch watch;                        // what the analyses and the scope watch, and the transit sums
    DisplaySettings display;            // display delay settings
    StepType steptyp = StepType::None;  // the button driving the run
    RunEnd eos = RunEnd::Running;       // end-of-simulation code
    bool eos_shown = false;             // the observer has shown why the run ended (while settling)
    std::uint8_t stepphase = 0;         // 0 new step, 1 completions, 2 suspects
    Index transnr = 0;                  // the transition handled last
    std::int64_t event = 0;             // activations and completions
    std::int64_t takt = 0;              // steps
    Comp time = 0;                      // model time
    Comp maxauto = 0;                   // time at which the last settling stopped
    // While an analysis runs: its own break question, asked when the user declined to break off a
    // settling; true when the user confirmed it. The run is then broken off (run_broken).
    std::function<bool()> break_run;
    bool run_broken = false;  // the user broke off the run while it settled; cleared by initsim
    std::uint32_t seqnr = 0;  // position of the sequential table mode
    bool speedflag = false;   // the speed benchmark runs
    float speed = 0;          // events per second
    bool anac = false;        // replay mode of the reachability analysis
    Index postn = 0;          // replay: the node reached or to be reached
    Index expanding = 0;      // replay: the node being expanded

    [[nodiscard]] DrawContext draw() { return DrawContext{rng, net_.table, seqnr}; }

    /// Structural edits in the middle of a run: the working tokens of place p go.
    void drop_tokens(Index p);
    /// Place `from` now has the number `to`: the ends of its token queue follow.
    void renumber_place(Index from, Index to);
    /// Edits that may let a transition start which the run would not test again. Each lists only
    /// what the edit touched, so that an edit elsewhere leaves the suspects and every later draw as
    /// they were. Transition t itself (an arc of it changed or went):
    void retest(Index t);
    /// The transitions that put tokens into place p (its capacity changed):
    void retest_producers(Index p);
    /// The transitions that take tokens from place p (its queue discipline changed):
    void retest_consumers(Index p);

  private:
    struct CalendarEntry {
        Comp zeit;
        std::uint64_t order;
        std::int64_t aktivtakt;
        Index transition;
    };
    /// Whether every suspect listed has one priority and probability 1; a list built within one
    /// time step keeps this up as it grows (the records do not change during a step).
    struct Uniformity {
        bool all = true;
        int priority = -1;  // the priority of the first listed, -1 before any
    };

    // Run initialisation.
    void refresh_form();
    void anfangsbelegung();
    void packcluster(Index c);
    void putfirstsuspect();
    void settling();
    void autosettling();
    /// How the user's answer while settling ends it.
    enum class SettlingEnd : std::uint8_t { None, Settling, Run };
    SettlingEnd settling_break(bool automatic);
    /// Settles until the marking of place shows no trend; false when the run ended meanwhile.
    bool autosettle_at(Index place);
    Index autosettling_place() const;

    // Enabling, activation, completion.
    [[nodiscard]] bool konzessionstest(const RunTransition& rt);
    [[nodiscard]] bool plain_pass(const RunTransition& rt);
    [[nodiscard]] bool inputs_pass(const RunTransition& rt);
    [[nodiscard]] bool outputs_pass(const RunTransition& rt);
    std::uint32_t available(Index p, Index farbe) const;
    std::uint32_t available_at(const pla& place, Index farbe) const;
    std::uint32_t available_in_all(const pla& place, Index farbe) const;
    std::uint32_t available_after_earlier(const RunTransition& rt, const RunArc& ra);
    std::uint32_t claimed_room(const RunTransition& rt, const RunArc& ra) const;
    std::uint32_t draw_weight(const RunArc& ra, const kan& arc);
    std::uint32_t sampled_weight(const kan& arc);
    void aktivierung(const RunTransition& rt);
    bool took_from_bottom(const pla& place, std::uint32_t w, char discipline);
    void take_tokens(Index p, Index farbe, std::uint32_t w, char discipline);
    void unlink(Index p, Index c);
    /// Whether c is the number of a working cluster: past the start clusters and in use. The start
    /// clusters are counted in bytes, which needs no division.
    [[nodiscard]] bool working(Index c) const {
        return std::size_t(c) * sizeof(cluster) >= bytes_of(net_.clu) && c < clu_.size();
    }
    /// Whether the bottom cluster of queue p went in this activation. The list is short: a plain
    /// walk beats a general search.
    [[nodiscard]] bool uncovered(Index p) const {
        for (const Index q : uncovered_)
            if (q == p) return true;
        return false;
    }
    void deaktivierung(Index t, const RunTransition& rt);
    void put_tokens(pla& place, Index farbe, std::uint32_t w);
    /// The number of a place's record.
    [[nodiscard]] Index number(const pla& place) const { return Index(&place - net_.pla.data()); }
    Index new_cluster(Index farbe, std::uint32_t size);
    void execprog(const tra& rec);

    // Calendar, suspects, selection.
    [[nodiscard]] bool putcalentry(Index t, const RunTransition& rt);
    Index getcalentry(bool& zeitsprung);
    void suspect(Index t);
    void note_suspect(const tra& rec);
    void recheck_suspects();
    void putaktsuspect(const RunTransition& rt);
    void walk_after_start(const RunTransition& rt);
    void putdeaktsuspect(Index t, const RunTransition& rt);
    void select(std::size_t pkon);
    std::size_t random_choice(std::size_t pkon);
    std::size_t replay_choice(std::size_t pkon) const;

    // Steps. A step stops after each event when single is set, and goes on at its phase in the
    // next call. Whole steps from a step's start do the same work in one pass, without that
    // bookkeeping (and without the replay's stop after each activation): at most `steps` of them,
    // until the events reach `until` or the run ends.
    void whole_steps(std::int64_t steps, std::int64_t until);
    /// The next completion due now; jump tells whether the one after it lies at a later time.
    void complete_next(bool& jump);
    /// The suspect at the end of the list leaves it, and starts when it is enabled.
    enum class Start : std::uint8_t { Disabled, Started, OutOfRange };
    Start start_last();
    void phase_step(bool single);
    bool complete_due(bool single);
    bool start_suspects(bool single);
    void end_of_step();
    [[nodiscard]] bool shows_events() const;
    void shown(Index t);

    Net& net_;
    EngineObserver* observer_;
    RunList<cluster> clu_{1};       // start clusters' places, then the working clusters
    RunList<CalendarEntry> kal_;    // binary heap of pending completions
    std::uint64_t scheduled_ = 0;   // completions scheduled, which orders equal times
    RunList<Index> kon_;            // suspect list
    Uniformity kon_uniform_;        // of the suspects listed since the step call began
    RunForm form_;                  // the net's structure as the steps walk it
    std::vector<cluster> scratch_;  // enabling test: a queue after earlier arcs' claims
    RunList<Index> uncovered_;      // activation: queues whose bottom cluster went
    bool zeitsprung_ = false;       // the next calendar entry lies at a later time
};

inline Index Engine::new_cluster(Index farbe, std::uint32_t size) {
    clu_.push_back(cluster{farbe, size, 0, 0});
    return Index(clu_.size() - 1);
}

inline void Engine::packcluster(Index c) {
    pla* const P = net_.pla.data();
    const Index last = nclu();
    if (c != last) {
        clu_[c] = clu_[last];
        const cluster& moved = clu_[c];
        if (moved.nextcluster > 0) {
            clu_[std::size_t(moved.nextcluster)].lastcluster = c;
        } else {
            P[Index(-moved.nextcluster)].markzeigtop = c;
        }
        if (moved.lastcluster > 0) {
            clu_[std::size_t(moved.lastcluster)].nextcluster = c;
        } else {
            P[Index(-moved.lastcluster)].markzeigbot = c;
        }
    }
    clu_.pop_back();
}

}  // namespace quorla
