// The state of the analyses that lives for the whole program run: the result curves, the axis
// ranges, what each dialog remembers, and the probe settings the dialogs share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "toolkit/plots.h"

namespace quorla {

/// The analysis dialog used last.
enum class SolveDialog : std::uint8_t { Distribution = 1, Experiment = 2, Mean = 3 };

/// How a replicated estimation probes each run.
enum class Probe : std::uint8_t { Observations = 0, ModelTime = 1 };

/// Settings of the replicated estimation, shared by the experiment and mean-value dialogs.
struct EstimationSettings {
    float exactw = 96.04f;  // (z / e)^2 of the stopping rule; 0 asks for a single run
    Probe prober = Probe::Observations;
    std::int64_t stepevents = 100;  // observations, or model time, of one run
    bool settlingc = true;          // "auto": a fresh start settles automatically
    bool settlingf = true;          // "once": later runs continue where the previous one ended
};

/// A list position that a dialog keeps between openings.
struct ListPosition {
    int sel = 1;
    int top = 0;
};

/// What each dialog remembers of its lists.
struct DialogMemory {
    ListPosition measure;          // measure or value kind row
    ListPosition element;          // element row
    ListPosition exactness{2, 0};  // exactness row ("20 %")
    ListPosition count;            // observation-count row (distribution)
    ListPosition variable;         // the X/Y choice (experiment)
};

/// The fit the distribution dialog shows.
struct FitResult {
    std::string cs0;  // name of the fitted distribution
    std::string cs1;  // name of its first parameter, empty when none
    std::string cs2;  // name of its second parameter, empty when none
    double cp1 = 0;   // first parameter
    double cp2 = 0;   // second parameter
};

/// The ranges of the two experiment variables: lower bound, upper bound and steps of X and Y.
struct GridRanges {
    float xr1 = 1, xr2 = 10;
    int xsteps = 10;
    float yr1 = 1, yr2 = 10;
    int ysteps = 10;
};

/// The last completed histogram, with its own bounds, for saving.
struct SavedHistogram {
    bool valid = false;
    float samplemin = 0;
    float samplemax = 0;
    float classwidth = 1;
    int nkla = 10;
    std::array<float, CurveStore::max_points + 1> freq{};  // class 1..nkla
};

struct AnalysisState {
    SolveDialog lastsolve = SolveDialog::Distribution;
    CurveStore curves;         // the curves, bars or surface of the last dialog
    Axis xaxis;                // scaleminx, scalemaxx and the x range
    Axis yaxis;                // scaleminy, scalemaxy; its steps are the shared division count (ysteps)
    Axis zaxis{0, 1, 10, ""};  // scaleminz, scalemaxz, zsteps of the surface
    bool surface = false;      // the curve store holds a surface of two variables, not curves
    GridRanges grid;           // the ranges the surface was computed over
    EstimationSettings estimation;

    // Experiment ranges: lower bound, upper bound and steps of X and Y. Y's steps are its own.
    float xr1 = 1, xr2 = 10;
    int xsteps = 10;
    float yr1 = 1, yr2 = 10;
    int ysteps = 10;
    /// The ranges as the fields hold them now.
    [[nodiscard]] GridRanges ranges() const { return {xr1, xr2, xsteps, yr1, yr2, ysteps}; }

    int nx = 100;   // observations of a distribution run
    int nkla = 10;  // histogram classes
    SavedHistogram histogram;
    FitResult fit;

    DialogMemory dist, mean, trial;
    int report_line = 1, report_col = 1;  // where the report's editor window stood last
};

}  // namespace quorla
