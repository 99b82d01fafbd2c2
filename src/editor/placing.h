// Automatic placing as a computation on the net: a local search that walks each element over free
// cells while the summed length of its arcs falls.
#pragma once

#include <cstdint>
#include <functional>

#include "net/records.h"

namespace quorla {

struct PlacingOptions {
    bool all = false;        // search every element, not only those without a position
    std::uint8_t start = 1;  // with all: 0 from pattern, 1 from current, 2 from zero
    int max_cycles = 200;    // a bound that makes every placing end
};

struct PlacingResult {
    double total = 0;  // the cost that ended the search
    int passes = 0;    // two per cycle
};

/// Places the places and transitions; every position stays within 1..100 and an element that finds
/// no free cell keeps having none. moved is called after each element that moved, and progress
/// with the fraction done after each cycle. Statistics are not touched; texts are not moved.
PlacingResult place_net(Net& net, const PlacingOptions& options, const std::function<void()>& moved,
                        const std::function<void(double)>& progress);

}  // namespace quorla
