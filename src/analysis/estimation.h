// Replicated estimation: the mean of one measure of one element over repeated runs, with as many
// runs as the required exactness asks for.
#pragma once

#include <cstdint>

#include "analysis/runcontrol.h"
#include "analysis/state.h"
#include "net/engine.h"

namespace quorla {

/// The exactness rows the dialogs offer: a label and the factor (1.96 / e)^2.
struct ExactnessRow {
    const char* label;
    float factor;
};
extern const ExactnessRow kExactness[7];  // rows 1..6

/// Fewest runs before the stopping rule is applied.
inline constexpr int kMinRuns = 7;

struct Estimate {
    RunOutcome outcome = RunOutcome::Done;
    float ex = -1;          // the mean; -1 when the measure is undefined
    float dx = 0;           // sample variance of the runs, never negative
    std::int64_t runs = 0;  // runs made (the last one possibly incomplete)
};

/// Where a progress fraction sits within a caller's larger job: (start + done) / divisor.
struct ProgressSpan {
    double start = 0;
    double divisor = 1;
};

/// Estimates measure engine.watch.fxy of element engine.watch.messnr by replicated runs.
[[nodiscard]] Estimate getsample(Engine& engine, Net& net, const EstimationSettings& settings,
                                 RunControl& control, ProgressSpan span = {});

}  // namespace quorla
