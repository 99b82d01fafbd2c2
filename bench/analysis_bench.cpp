// Speed of the analyses: a replicated estimation against the bare engine on the same net, and
// reachability searches that fill the node array of the large build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "analysis/estimation.h"
#include "analysis/reachability.h"
#include "net/engine.h"
#include "net/modelreader.h"

namespace quorla {
namespace {

// An M/M/1 queue with a second stage, busy enough that every step has work.
const char* const kQueue =
    "p queue 65535 r\np stage 65535 r\n"
    "t arrive e(100)\nz queue k(1) 1\n"
    "t serve e(80)\nv queue k(1) 1\nz stage k(1) 1\n"
    "t leave e(60)\nv stage k(1) 1\n";

Net load(const std::string& text) {
    Net net;
    (void)read_model(text, net, [](std::string_view) { return std::nullopt; });
    return net;
}

/// Asks as the dialogs' poll does: counts, reads a clock every 16 calls, and notes the longest
/// time between two readings.
class PacedControl : public RunControl {
  public:
    bool should_break() override {
        if (++calls_ % 16 != 0) return false;
        const auto now = std::chrono::steady_clock::now();
        if (calls_ > 16) longest = std::max(longest, std::chrono::duration<double>(now - last_).count());
        last_ = now;
        return false;
    }
    void progress(double) override {}
    void eosmessage() override {}
    double longest = 0;

  private:
    long calls_ = 0;
    std::chrono::steady_clock::time_point last_;
};

void BM_BareEngine(benchmark::State& state) {
    Net net = load(kQueue);
    Engine engine(net);
    initrnd(engine.rng);
    engine.initsim(false);
    std::int64_t events = 0;
    for (auto _ : state) {
        const std::int64_t before = engine.event;
        for (int i = 0; i < 100000; ++i) engine.timestep(false);
        events += engine.event - before;
    }
    state.counters["events/s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareEngine)->Unit(benchmark::kMillisecond);

void BM_Estimation(benchmark::State& state) {
    Net net = load(kQueue);
    Engine engine(net);
    engine.watch.fxy = 20;  // QueueLength of queue
    engine.watch.messnr = 1;
    EstimationSettings settings;
    settings.exactw = 38416;  // 1 %
    settings.prober = Probe::ModelTime;
    settings.stepevents = 100000;
    settings.settlingc = false;
    PacedControl control;
    std::int64_t events = 0;
    /// Adds up the events of every run: each run starts the engine's counter again.
    struct Counting : RunControl {
        PacedControl& inner;
        Engine& engine;
        std::int64_t sum = 0;
        bool started = false;
        Counting(PacedControl& i, Engine& e) : inner(i), engine(e) {}
        bool should_break() override { return inner.should_break(); }
        void progress(double) override {
            if (started) sum += engine.event;
            started = true;
        }
        void eosmessage() override {}
    };
    for (auto _ : state) {
        Counting counting(control, engine);
        const Estimate est = getsample(engine, net, settings, counting);
        events += counting.sum + engine.event;
        benchmark::DoNotOptimize(est);
    }
    state.counters["events/s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
    state.counters["longest_poll_gap_ms"] = control.longest * 1000;
}
BENCHMARK(BM_Estimation)->Unit(benchmark::kMillisecond);

/// Breaks after a number of steps, so that a round of estimation has a known size.
class StepBudget : public RunControl {
  public:
    explicit StepBudget(long steps) : left_(steps) {}
    bool should_break() override { return --left_ <= 0; }
    void progress(double) override {}
    void eosmessage() override {}

  private:
    long left_;
};

/// Rounds of the bare engine and of an estimation, one after the other, so that both meet the
/// same load of the machine; the ratio of their rates is taken in each round.
void BM_EstimationAgainstEngine(benchmark::State& state) {
    constexpr long kSteps = 1000000;
    std::vector<double> ratios;
    for (auto _ : state) {
        Net bare_net = load(kQueue);
        Engine bare(bare_net);
        initrnd(bare.rng);
        bare.initsim(false);
        auto t0 = std::chrono::steady_clock::now();
        for (long i = 0; i < kSteps; ++i) bare.timestep(false);
        const double bare_rate =
            double(bare.event) / std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

        Net net = load(kQueue);
        Engine engine(net);
        engine.watch.fxy = 20;
        engine.watch.messnr = 1;
        EstimationSettings settings;
        settings.exactw = 38416;
        settings.prober = Probe::ModelTime;
        settings.stepevents = 100000;
        settings.settlingc = false;
        // Every run starts the engine's counter again: the steps are counted instead, at the
        // bare engine's events per step.
        StepBudget budget(kSteps);
        t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(getsample(engine, net, settings, budget));
        const double est_steps_rate =
            double(kSteps) / std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double events_per_step = double(bare.event) / double(kSteps);
        ratios.push_back(est_steps_rate * events_per_step / bare_rate);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_EstimationAgainstEngine)->Unit(benchmark::kMillisecond)->Iterations(7);

/// The node and edge arrays of the large build.
SearchLimits large_build() {
    const Capacities c = Capacities::from_count(Index(autosize(16777216)));
    return SearchLimits{c.maxnod, c.maxgra};
}

void search_bench(benchmark::State& state, const std::string& text) {
    const SearchLimits limits = large_build();
    Index nodes = 0;
    for (auto _ : state) {
        Net net = load(text);
        Engine engine(net);
        SilentControl control;
        const SearchResult r = search(engine, net, limits, control);
        nodes = Index(net.nod.size() - 1);
        benchmark::DoNotOptimize(r);
    }
    state.counters["nodes"] = nodes;
}

/// One long chain of markings: a counter that would reach 60000.
void BM_SearchChain(benchmark::State& state) { search_bench(state, "p n 60000 r\nt up k(0)\nz n k(1) 1\n"); }
BENCHMARK(BM_SearchChain)->Unit(benchmark::kMillisecond)->Iterations(1);

/// A wide space: ten independent places, each filled and emptied.
void BM_SearchWide(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        text += "p p" + n + " 3 r\n";
    }
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        text += "t in" + n + " k(0)\nz p" + n + " k(1) 1\nt out" + n + " k(0)\nv p" + n + " k(1) 1\n";
    }
    search_bench(state, text);
}
BENCHMARK(BM_SearchWide)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorla

BENCHMARK_MAIN();
