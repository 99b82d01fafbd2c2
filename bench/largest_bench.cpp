// The largest model of each build (32000 and 1000 elements per array): the time to read, run, save
// and export it, and the peak memory of a process that does all of that once.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "endurance/bignet.h"
#include "export/exportnet.h"
#include "net/engine.h"
#include "net/modelreader.h"
#include "net/modelwriter.h"

namespace quorla::bench {
namespace {

constexpr std::int64_t kEvents = 100'000;

Capacities capacities(const benchmark::State& state) { return Capacities::from_count(Index(state.range(0))); }

Net read(const std::string& text, const Capacities& cap) {
    Net net;
    net.capacity = cap;
    if (read_model(text, net, nullptr)) std::abort();
    return net;
}

void run(Net& net) {
    Engine engine(net);
    initrnd(engine.rng);
    engine.initsim(false);
    engine.steptyp = StepType::RunFast;
    while (engine.event < kEvents && engine.eos == RunEnd::Running) engine.timestep(false);
}

/// Takes an export and keeps only its size: the matrix file of the largest model is gigabytes.
class CountingSink final : public ExportSink {
  public:
    [[nodiscard]] bool write(std::string_view bytes) override {
        size += bytes.size();
        return true;
    }
    std::uintmax_t size = 0;
};

std::uintmax_t export_all(const Net& net, ExportFormat format) {
    CountingSink out, times;
    if (exportnet(net, format, {"ring.pel", true, true}, out, &times) != ExportStatus::Ok) std::abort();
    return out.size + times.size;
}

void LargestRead(benchmark::State& state) {
    const std::string text = testing::ring_model(capacities(state));
    for (auto _ : state) benchmark::DoNotOptimize(read(text, capacities(state)).npla());
    state.counters["file_mb"] = double(text.size()) / 1e6;
}

void LargestRun(benchmark::State& state) {
    Net net = read(testing::ring_model(capacities(state)), capacities(state));
    for (auto _ : state) run(net);
    state.counters["events_per_s"] =
        benchmark::Counter(double(kEvents) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void LargestSave(benchmark::State& state) {
    const Net net = read(testing::ring_model(capacities(state)), capacities(state));
    std::size_t size = 0;
    for (auto _ : state) size = write_model(net).size();
    state.counters["file_mb"] = double(size) / 1e6;
}

void LargestExport(benchmark::State& state) {
    const Net net = read(testing::ring_model(capacities(state)), capacities(state));
    std::uintmax_t size = 0;
    for (auto _ : state) size = export_all(net, ExportFormat(state.range(1)));
    state.counters["file_mb"] = double(size) / 1e6;
}

/// Read, run, save and every export once; the process's peak resident memory afterwards.
void LargestMemory(benchmark::State& state) {
    for (auto _ : state) {
        Net net = read(testing::ring_model(capacities(state)), capacities(state));
        run(net);
        benchmark::DoNotOptimize(write_model(net).size());
        for (int f = 1; f <= 9; ++f) benchmark::DoNotOptimize(export_all(net, ExportFormat(f)));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

void both_builds(benchmark::internal::Benchmark* b) {
    b->Arg(32000)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LargestRead)->Apply(both_builds);
BENCHMARK(LargestRun)->Apply(both_builds);
BENCHMARK(LargestSave)->Apply(both_builds);
BENCHMARK(LargestExport)
    ->ArgsProduct({{32000, 1000}, {1, 2, 3, 4, 5, 6, 7, 8, 9}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LargestMemory)->Apply(both_builds)->Iterations(1);

}  // namespace
}  // namespace quorla::bench

BENCHMARK_MAIN();
