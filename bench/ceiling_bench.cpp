// How fast the engine's rules can run at all on the benchmark nets: each net's run written out by
// hand, step for step as the engine takes it (the same suspect list and conflict draws, the same
// enabling tests, delays, calendar order and statistics), with token counts in place of token queues
// and the structure in the code instead of in arcs. Before it is timed, each hand-written run is
// compared with the engine's run of the same net; a difference ends the program. Its speed beside
// the hand-written loop bounds what a general engine of these rules can reach on that net.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/handloop.h"
#include "bench/loop_benchmarks.h"
#include "bench/nets.h"
#include "net/distributions.h"
#include "net/engine.h"
#include "net/modelreader.h"

namespace quorla::bench {
namespace {

/// A place's state and the statistics the engine keeps of it.
struct Store {
    std::uint32_t marking = 0;
    std::uint32_t reserved = 0;
    std::uint32_t capacity = 0;
    double queuelength = 0;
    std::int64_t throughput = 0;
    Comp lasttime = 0;
    Comp passtime = 0;
    std::uint32_t limit = 0;
};

/// A transition's state and the statistics the engine keeps of it.
struct Server {
    bool aktiv = false;
    bool listed = false;
    float mean = 0;
    double utilisation = 0;
    std::int64_t throughput = 0;
    Comp lasttime = 0;
    Comp nexttime = 0;
};

struct Due {
    Comp zeit;
    std::uint64_t order;
    std::int64_t aktivtakt;
    int transition;
};

struct Later {
    bool operator()(const Due& a, const Due& b) const {
        return a.zeit != b.zeit ? a.zeit > b.zeit : a.order > b.order;
    }
};

/// What every net's run shares: the clock, the calendar, the suspect list and the statistics hooks.
/// A Net type supplies enabled(t), start_arcs(t) and end_arcs(t).
template <class NetRules>
class RuleRun {
  public:
    RuleRun(int places, int transitions)
        : place(std::size_t(places) + 1), server(std::size_t(transitions) + 1) {
        rng.startseed = 21;
        initrnd(rng);
        calendar_.reserve(std::size_t(transitions));
        kon_.reserve(2 * std::size_t(transitions) + 2);
        for (int t = 1; t <= transitions; ++t) {
            kon_.push_back(t);
            server[std::size_t(t)].listed = true;
        }
    }

    /// One step: the completions due at the next time, then the suspects.
    void step() {
        if (kon_.empty() && calendar_.empty()) {
            dead = true;
            return;
        }
        ++takt;
        for (bool jump = false; !calendar_.empty() && !jump;) {
            std::pop_heap(calendar_.begin(), calendar_.end(), Later{});
            const Due due = calendar_.back();
            calendar_.pop_back();
            time = due.zeit;
            jump = !calendar_.empty() && calendar_.front().zeit != time;
            complete(due.transition);
        }
        while (!kon_.empty()) {
            const int t = take_suspect();
            server[std::size_t(t)].listed = false;
            if (!server[std::size_t(t)].aktiv && rules().enabled(t)) start(t);
        }
    }

    /// Place 1 is the watched place, as in a new run: its entries move the transit sum.
    void flow(int p, bool in) {
        Store& s = place[std::size_t(p)];
        if (in && p == 1) {
            transit += double(time - lasttransit) * double(place[1].throughput - place[1].throughput);
            lasttransit = time;
        }
        if (in) {
            s.throughput += 1;
            s.passtime = time;
        }
        s.queuelength += double(time - s.lasttime) * double(s.marking);
        s.lasttime = time;
    }
    void take(int p) {
        flow(p, false);
        place[std::size_t(p)].marking -= 1;
    }
    void reserve(int p) { place[std::size_t(p)].reserved += 1; }
    void put(int p) {
        Store& s = place[std::size_t(p)];
        flow(p, true);
        s.reserved -= 1;
        s.marking += 1;
        s.limit = std::max(s.limit, s.marking);
    }
    void suspect(int t) {
        if (server[std::size_t(t)].listed) return;
        server[std::size_t(t)].listed = true;
        kon_.push_back(t);
    }
    [[nodiscard]] bool has_token_and_room(int from, int to) const {
        const Store& out = place[std::size_t(to)];
        return place[std::size_t(from)].marking >= 1 &&
               std::int64_t(out.marking) + out.reserved + 1 <= out.capacity;
    }

    std::vector<Store> place;
    std::vector<Server> server;
    Random rng;
    Comp time = 0;
    std::int64_t event = 0;
    std::int64_t takt = 0;
    double transit = 0;
    Comp lasttransit = 0;
    bool dead = false;

  private:
    NetRules& rules() { return static_cast<NetRules&>(*this); }

    int take_suspect() {
        const std::size_t n = kon_.size();
        const std::size_t chosen = n > 1 ? std::min(n - 1, std::size_t(random_real(rng) * double(n))) : 0;
        const int t = kon_[chosen];
        kon_[chosen] = kon_[n - 1];
        kon_.pop_back();
        return t;
    }
    void start(int t) {
        Server& s = server[std::size_t(t)];
        const double d = round_half_even(-ln_real(zufall(rng)) * double(s.mean));
        s.throughput += 1;
        s.utilisation += d;
        s.lasttime = s.nexttime;
        s.nexttime = Comp(double(time) + d);
        calendar_.push_back(Due{time + Comp(d), scheduled_++, takt, t});
        std::push_heap(calendar_.begin(), calendar_.end(), Later{});
        s.aktiv = true;
        rules().start_arcs(t);
        ++event;
    }
    void complete(int t) {
        server[std::size_t(t)].aktiv = false;
        server[std::size_t(t)].listed = true;
        kon_.push_back(t);
        rules().end_arcs(t);
        ++event;
    }

    std::vector<Due> calendar_;
    std::vector<int> kon_;
    std::uint64_t scheduled_ = 0;
};

/// The M/M/1 net: the place queue; arrive puts into it, serve takes from it.
class MM1Run : public RuleRun<MM1Run> {
  public:
    MM1Run() : RuleRun(1, 2) {
        place[1] = Store{0, 0, 65535};
        server[1].mean = 100;
        server[2].mean = 80;
    }
    [[nodiscard]] bool enabled(int t) const {
        if (t == 1) return std::int64_t(place[1].marking) + place[1].reserved + 1 <= place[1].capacity;
        return place[1].marking >= 1;
    }
    void start_arcs(int t) {
        if (t == 1) {
            reserve(1);
        } else {
            take(1);
            suspect(1);
        }
    }
    void end_arcs(int t) {
        if (t == 1) {
            put(1);
            suspect(2);
        }
    }
};

/// A ring of n stations: transition i takes from place i and puts into place i + 1.
class RingRun : public RuleRun<RingRun> {
  public:
    explicit RingRun(int count) : RuleRun(count, count), n_(count) {
        for (int i = 1; i <= n_; ++i) {
            place[std::size_t(i)] = Store{std::uint32_t(i % 2), 0, 65535};
            place[std::size_t(i)].limit = std::uint32_t(i % 2);
            server[std::size_t(i)].mean = 100;
        }
    }
    [[nodiscard]] bool enabled(int t) const { return has_token_and_room(t, next(t)); }
    void start_arcs(int t) {
        take(t);
        reserve(next(t));
        suspect(t == 1 ? n_ : t - 1);
    }
    void end_arcs(int t) {
        put(next(t));
        suspect(next(t));
    }

  private:
    [[nodiscard]] int next(int i) const { return i == n_ ? 1 : i + 1; }
    int n_;
};

Net read(const std::string& text) {
    Net net;
    net.capacity = Capacities::from_count(32000);
    if (read_model(text, net, nullptr)) std::abort();
    return net;
}

/// Ends the program unless the hand-written run and the engine's run of the same net agree on the
/// clock, the counts and every place's and transition's statistics.
template <class Run>
void check_against_engine(const std::string& text, Run run, const char* name) {
    Net net = read(text);
    Engine engine(net);
    engine.rng.startseed = 21;
    initrnd(engine.rng);
    engine.initsim(false);
    while (engine.event < kEvents && engine.eos == RunEnd::Running) engine.timestep(false);
    while (run.event < kEvents && !run.dead) run.step();
    bool same = engine.time == run.time && engine.event == run.event && engine.takt == run.takt;
    for (Index p = 1; p <= net.npla(); ++p)
        same = same && net.pla[p].queuelength == run.place[p].queuelength &&
               net.pla[p].throughput == run.place[p].throughput &&
               net.pla[p].markierung == run.place[p].marking;
    for (Index t = 1; t <= net.ntra(); ++t)
        same = same && net.tra[t].utilisation == run.server[t].utilisation &&
               net.tra[t].throughput == run.server[t].throughput &&
               net.tra[t].nexttime == run.server[t].nexttime;
    if (same) return;
    std::fprintf(stderr, "%s: the hand-written run differs from the engine's\n", name);
    std::exit(1);
}

template <class Run, class... Args>
void time_run(benchmark::State& state, Args... args) {
    std::int64_t events = 0;
    for (auto _ : state) {
        Run run(args...);
        while (run.event < kEvents && !run.dead) run.step();
        events += run.event;
        benchmark::DoNotOptimize(run.time);
    }
    state.counters["events_per_s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
}

void CeilingMM1(benchmark::State& state) { time_run<MM1Run>(state); }
void CeilingRing(benchmark::State& state) { time_run<RingRun>(state, int(state.range(0))); }

BENCHMARK(CeilingMM1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoopMM1)->Unit(benchmark::kMillisecond);
BENCHMARK(CeilingRing)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoopRing)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorla::bench

int main(int argc, char** argv) {
    using namespace quorla::bench;
    check_against_engine(mm1_model(), MM1Run{}, "M/M/1");
    for (const int n : {10, 100, 1000, 2000}) check_against_engine(ring_model(n), RingRun{n}, "ring");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
