// The simulation log: its header and one entry per event, as text lines ended by CR LF.
#pragma once

#include <string>

#include "net/engine.h"

namespace quorla {

/// The header of a new log file; with marking, it names every place.
[[nodiscard]] std::string log_header(const Net& net, bool marking);

/// The entry for the event of transition t that just happened ("on " after an activation,
/// "off" after a completion); with marking, the markings of all places follow.
[[nodiscard]] std::string log_entry(const Net& net, const Engine& run, Index t, bool marking);

}  // namespace quorla
