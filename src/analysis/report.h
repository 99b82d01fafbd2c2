// The report of the reachability analysis: net size, classification, reachability list and graph,
// place limits and the export verdicts, as lines of text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/classify.h"
#include "analysis/reachability.h"
#include "net/records.h"

namespace quorla {

/// The report lines; search is empty for a net that was not searched.
[[nodiscard]] std::vector<std::string> analysis_report(const Net& net, const NetClass& cls,
                                                       const std::optional<SearchResult>& search);

}  // namespace quorla
