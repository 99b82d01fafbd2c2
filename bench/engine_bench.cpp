// Events per second of the engine on an M/M/1 queue and on closed rings, each beside a
// hand-written loop for the same net; the speed of reading models; the memory of the largest run.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "bench/handloop.h"
#include "bench/loop_benchmarks.h"
#include "bench/nets.h"
#include "net/engine.h"
#include "net/modelreader.h"

namespace quorla::bench {
namespace {

Net read(const std::string& text) {
    Net net;
    net.capacity = Capacities::from_count(32000);
    if (read_model(text, net, nullptr)) std::abort();
    return net;
}

/// The engine stepped in calls of `batch` events, with a look at the end of the run between them.
void run_engine(benchmark::State& state, const std::string& text, std::int64_t batch) {
    Net net = read(text);
    std::int64_t events = 0;
    for (auto _ : state) {
        Engine engine(net);
        engine.rng.startseed = 21;
        initrnd(engine.rng);
        engine.initsim(false);
        while (engine.event < kEvents && engine.eos == RunEnd::Running) engine.timesteps(batch);
        events += engine.event;
        benchmark::DoNotOptimize(engine.time);
    }
    state.counters["events_per_s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
}

// The bare engine in calls of the first batch of a fast run, as a caller that looks for a stop every
// few events steps it; and the engine alone, in one call for the whole run, which no caller beats.
void EngineMM1(benchmark::State& state) { run_engine(state, mm1_model(), kFastRunEvents); }
void EngineRing(benchmark::State& state) {
    run_engine(state, ring_model(int(state.range(0))), kFastRunEvents);
}
void AloneMM1(benchmark::State& state) { run_engine(state, mm1_model(), kEvents); }
void AloneRing(benchmark::State& state) { run_engine(state, ring_model(int(state.range(0))), kEvents); }

void ReadRing(benchmark::State& state) {
    const std::string text = ring_model(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(read(text).npla());
}

/// The largest ring read and run, with the process's peak resident memory afterwards.
void MemoryRing2000(benchmark::State& state) {
    for (auto _ : state) {
        Net net = read(ring_model(2000));
        Engine engine(net);
        initrnd(engine.rng);
        engine.initsim(false);
        while (engine.event < kEvents) engine.timestep(false);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(EngineMM1)->Unit(benchmark::kMillisecond);
BENCHMARK(AloneMM1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoopMM1)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRing)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(AloneRing)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoopRing)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRing)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryRing2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorla::bench

BENCHMARK_MAIN();
