#include "analysis/histogram.h"

#include <algorithm>
#include <cmath>

#include "net/measures.h"

namespace quorla {

namespace {

constexpr int kQueueLength = 8;

/// Steps until the watched observation happens; Done when it did.
RunOutcome observe(Engine& engine, RunControl& control) {
    engine.watch.match = false;
    while (!engine.watch.match) {
        engine.timestep(false);
        const bool ended = engine.eos != RunEnd::Running;
        if (control.should_break()) return RunOutcome::Broken;
        if (ended) {
            control.eosmessage();
            return RunOutcome::Ended;
        }
    }
    return RunOutcome::Done;
}

float read_value(Engine& engine, Net& net, int kind) {
    DrawContext draw = engine.draw();
    return vpoint(net, engine.watch, engine.time, draw, kind, engine.watch.messnr);
}

/// Observes nx values; for the queue length each value is weighted by the time it held.
RunOutcome collect(Engine& engine, Net& net, int nx, RunControl& control, Observations& obs) {
    const int kind = engine.watch.fxy2;
    float next = kind == kQueueLength ? read_value(engine, net, kind) : 0;
    for (int l = 1; l <= nx; ++l) {
        if (l % 10 == 1) control.progress(double(l - 1) / double(nx));
        float value = next;
        float weight = 0;
        do {
            const Comp t0 = engine.time;
            const RunOutcome r = observe(engine, control);
            if (r != RunOutcome::Done) return r;
            if (kind != kQueueLength) {
                value = read_value(engine, net, kind);
                weight = 1;
                break;
            }
            // A change at the same instant as the one before held for no time: it counts nothing,
            // and the marking after it is the value of the next interval.
            weight = float(engine.time - t0);
            if (weight == 0) value = read_value(engine, net, kind);
            next = read_value(engine, net, kind);
        } while (weight == 0);
        obs.value.push_back(value);
        obs.weight.push_back(weight);
    }
    return RunOutcome::Done;
}

/// Width of a class: whole, at least 1, and enough for nkla classes to cover the range.
float class_width(float lo, float hi, int nkla) {
    const double span = double(hi) - double(lo) + 1;
    double w = std::floor(span / nkla);
    if (w < 1) w = 1;
    if (double(nkla) * w < span) w += 1;
    return float(w);
}

void find_extremes(Histogram& h) {
    for (int i = 0; i < int(h.freq.size()); ++i) {
        if (i == 0 || h.freq[std::size_t(i)] > h.exmaxy) {
            h.exmaxx = i + 1;
            h.exmaxy = h.freq[std::size_t(i)];
        }
        if (i == 0 || h.freq[std::size_t(i)] < h.exminy) {
            h.exminx = i + 1;
            h.exminy = h.freq[std::size_t(i)];
        }
    }
}

}  // namespace

Histogram make_histogram(const Observations& obs, int nkla) {
    Histogram h;
    double w = 0, s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < obs.value.size(); ++i) {
        const double x = obs.value[i];
        const double g = obs.weight[i];
        if (i == 0 || obs.value[i] < h.samplemin) h.samplemin = obs.value[i];
        if (i == 0 || obs.value[i] > h.samplemax) h.samplemax = obs.value[i];
        w += g;
        s1 += x * g;
        s2 += x * x * g;
    }
    h.ex = w > 0 ? float(s1 / w) : 0.0f;
    // The variance is never negative: rounding, or a span of at most one time unit, would make it so.
    const double dx = obs.value.size() >= 2 && w > 1 ? (s2 - s1 * s1 / w) / (w - 1) : 0;
    h.dx = dx > 0 ? float(dx) : 0.0f;
    h.classwidth = class_width(h.samplemin, h.samplemax, nkla);
    h.freq.assign(std::size_t(nkla), 0.0f);
    for (std::size_t i = 0; i < obs.value.size(); ++i) {
        const double c = std::trunc((double(obs.value[i]) - h.samplemin) / h.classwidth);
        const std::size_t k = std::size_t(std::clamp(c, 0.0, double(nkla - 1)));
        h.freq[k] += obs.weight[i];
    }
    if (w > 0)
        for (float& f : h.freq) f = float(f / w);
    find_extremes(h);
    return h;
}

Histogram distribution(Engine& engine, Net& net, int nx, int nkla, RunControl& control) {
    const RunBreakScope scope(engine, control);
    initrnd(engine.rng);
    engine.initsim(false);
    if (engine.run_broken) {
        Histogram broken;
        broken.outcome = RunOutcome::Broken;
        return broken;
    }
    engine.watch.memo = 0;
    engine.watch.memo1 = 0;
    engine.watch.memo2 = 0;
    Observations obs;
    obs.value.reserve(std::size_t(nx));
    obs.weight.reserve(std::size_t(nx));
    const RunOutcome r = collect(engine, net, nx, control, obs);
    if (r != RunOutcome::Done) {
        Histogram broken;
        broken.outcome = r;
        return broken;
    }
    Histogram h = make_histogram(obs, nkla);
    h.outcome = RunOutcome::Done;
    return h;
}

}  // namespace quorla
