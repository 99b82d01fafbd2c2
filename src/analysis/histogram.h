// Measured distribution: one run observing one value kind of one element, turned into a histogram
// of relative frequencies.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/runcontrol.h"
#include "net/engine.h"

namespace quorla {

struct Histogram {
    RunOutcome outcome = RunOutcome::Done;
    float ex = 0;             // weighted mean
    float dx = 0;             // weighted variance, never negative
    float samplemin = 0;      // smallest observed value
    float samplemax = 0;      // largest observed value
    float classwidth = 1;     // width of a class, a whole number of at least 1
    std::vector<float> freq;  // relative frequency of class 1..nkla at index 0..nkla-1
    int exmaxx = 1;           // number of the highest class
    float exmaxy = 0;         // its frequency
    int exminx = 1;           // number of the lowest class
    float exminy = 0;         // its frequency
};

/// The observations and their weights (time shares for the queue length), before classing.
struct Observations {
    std::vector<float> value;
    std::vector<float> weight;
};

/// Observes value kind engine.watch.fxy2 of engine.watch.messnr nx times in one fresh run.
[[nodiscard]] Histogram distribution(Engine& engine, Net& net, int nx, int nkla, RunControl& control);

/// Classes observations into nkla classes of whole-number width; fills every field but outcome.
[[nodiscard]] Histogram make_histogram(const Observations& obs, int nkla);

}  // namespace quorla
