// Hand-written simulations of the benchmark nets: a binary heap of completions, the engine's own
// generator and logarithm, and nothing else (no arcs, no statistics). They set the pace that the
// engine is measured against.
#pragma once

#include <cmath>
#include <cstdint>
#include <queue>
#include <vector>

#include "base/numtext.h"
#include "base/realmath.h"
#include "net/random.h"

namespace quorla::bench {

/// One pending completion.
struct Due {
    std::int64_t time;
    std::uint64_t order;
    int station;
    bool operator>(const Due& o) const { return time != o.time ? time > o.time : order > o.order; }
};

/// An exponential delay drawn and rounded as the engine does.
inline std::int64_t exponential(Random& rng, double mean) {
    return std::int64_t(round_even(-ln_real(zufall(rng)) * mean));
}

/// A ring of n single-server stations; returns the events (starts and completions) done.
inline std::int64_t ring_loop(int n, std::int64_t events, std::uint64_t seed) {
    Random rng;
    rng.saat = std::int64_t(seed);
    std::vector<int> waiting(std::size_t(n), 0);
    std::vector<bool> busy(std::size_t(n), false);
    std::vector<Due> store;
    store.reserve(std::size_t(n));
    std::priority_queue<Due, std::vector<Due>, std::greater<>> heap(std::greater<>{}, std::move(store));
    std::uint64_t order = 0;
    std::int64_t done = 0;
    auto start = [&](int s, std::int64_t now) {
        --waiting[std::size_t(s)];
        busy[std::size_t(s)] = true;
        heap.push(Due{now + exponential(rng, 100), order++, s});
        ++done;
    };
    for (int s = 0; s < n; s += 2) waiting[std::size_t(s)] = 1;
    for (int s = 0; s < n; s += 2) start(s, 0);
    while (done < events) {
        const Due d = heap.top();
        heap.pop();
        ++done;
        busy[std::size_t(d.station)] = false;
        const int next = (d.station + 1) % n;
        ++waiting[std::size_t(next)];
        if (!busy[std::size_t(next)]) start(next, d.time);
        if (waiting[std::size_t(d.station)] > 0) start(d.station, d.time);
    }
    return done;
}

/// The M/M/1 queue with means 100 and 80; returns the events done.
inline std::int64_t mm1_loop(std::int64_t events, std::uint64_t seed) {
    Random rng;
    rng.saat = std::int64_t(seed);
    std::priority_queue<Due, std::vector<Due>, std::greater<>> heap;
    std::uint64_t order = 0;
    std::int64_t done = 0;
    std::int64_t queue = 0;
    bool busy = false;
    heap.push(Due{exponential(rng, 100), order++, 0});
    ++done;
    while (done < events) {
        const Due d = heap.top();
        heap.pop();
        ++done;
        if (d.station == 0) {
            ++queue;
            heap.push(Due{d.time + exponential(rng, 100), order++, 0});
            ++done;
        } else {
            busy = false;
        }
        if (!busy && queue > 0) {
            --queue;
            busy = true;
            heap.push(Due{d.time + exponential(rng, 80), order++, 1});
            ++done;
        }
    }
    return done;
}

}  // namespace quorla::bench
