// The experiment over one or two variables, and the mean-value bar: replicated estimates stored in
// the curve store with the ranges their plots need.
#pragma once

#include "analysis/estimation.h"
#include "analysis/runcontrol.h"
#include "analysis/state.h"
#include "net/engine.h"

namespace quorla {

/// The value of step j (from 1) of a range from r1 to r2 in steps divisions.
[[nodiscard]] float step_value(float r1, float r2, int steps, int j);

/// Where the smallest and largest result of an experiment lie.
struct TrialExtremes {
    float minx = 0, miny = 0, minz = 0;
    float maxx = 0, maxy = 0, maxz = 0;
};

struct TrialResult {
    RunOutcome outcome = RunOutcome::Done;
    TrialExtremes ex;
};

/// The variable a one-variable experiment steps: X, or Y when only Y is bound.
[[nodiscard]] bool steps_y_alone(const Net& net);

/// One variable: adds a curve of the measure over the variable's range (the tenth is replaced when
/// ten are held). A broken run adds nothing and leaves the curves held as they were.
[[nodiscard]] TrialResult trial_curve(Engine& engine, Net& net, AnalysisState& st, RunControl& control);

/// Both variables: the measure over the grid of X and Y. A broken run keeps the grid points
/// computed so far.
[[nodiscard]] TrialResult trial_grid(Engine& engine, Net& net, AnalysisState& st, RunControl& control);

/// Mean values: one more bar (the tenth is replaced when ten are held); nothing when broken.
[[nodiscard]] Estimate mean_bar(Engine& engine, Net& net, AnalysisState& st, RunControl& control);

}  // namespace quorla
