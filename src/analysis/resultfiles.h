// The result tables of the analysis dialogs as file text: the measured distribution (.dis, which a
// model can use as a custom distribution), the experiment (.tri) and the mean values (.mea).
#pragma once

#include <string>

#include "analysis/state.h"
#include "net/records.h"

namespace quorla {

/// The histogram as a table: the lower bound of each class up to the one holding the maximum with
/// its frequency, then the first bound above the maximum with the weight 0.
[[nodiscard]] std::string dis_table(const SavedHistogram& h);

/// The experiment: with both variables a table of X down and Y across, else the last curve.
[[nodiscard]] std::string tri_table(const AnalysisState& st, bool both);

/// The bars: their number and their mean, one line each.
[[nodiscard]] std::string mea_table(const CurveStore& cs);

}  // namespace quorla
