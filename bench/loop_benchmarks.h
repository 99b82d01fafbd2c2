// The hand-written loops as benchmarks, so that each benchmark program times them beside its own runs.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

#include "bench/handloop.h"

namespace quorla::bench {

/// Events each timed run does.
inline constexpr std::int64_t kEvents = 4'000'000;

inline void LoopMM1(benchmark::State& state) {
    std::int64_t events = 0;
    for (auto _ : state) events += mm1_loop(kEvents, 21);
    state.counters["events_per_s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
}

inline void LoopRing(benchmark::State& state) {
    std::int64_t events = 0;
    for (auto _ : state) events += ring_loop(int(state.range(0)), kEvents, 21);
    state.counters["events_per_s"] = benchmark::Counter(double(events), benchmark::Counter::kIsRate);
}

}  // namespace quorla::bench
