// The reachability search: every marking reachable from the initial one, found by letting the
// engine fire one transition at a time from each known marking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/runcontrol.h"
#include "net/engine.h"
#include "net/records.h"

namespace quorla {

/// How far the search got.
enum class SearchEnd {
    Complete,  // every reachable marking and firing is known
    Full,      // the node or edge array filled up: what was found is listed, the rest unknown
    Broken,    // the user broke it off
};

struct SearchResult {
    SearchEnd end = SearchEnd::Complete;
    Index expanded = 0;                // nodes 1..expanded had all their firings tried
    std::vector<std::uint32_t> limit;  // highest marking of each place 1..npla over the nodes found
};

/// Limits of a search: the node array holds the root and maxnod - 1 nodes, the edge array maxgra
/// edges. Snapshots of the engine at unexpanded nodes save replaying their paths, within a budget.
struct SearchLimits {
    Index maxnod = 0;
    Index maxgra = 0;
    std::size_t snapshot_bytes = std::size_t(256) << 20;
};

/// The marking of the net as text: "(" the markings of places 1..npla separated by "," ")".
[[nodiscard]] std::string marking_text(const Net& net);

/// Runs the search on a searchable net; fills net.nod (node 0 the root, nodes 1..) and net.gra
/// (edges 1..). The engine is left at the state of the last firing tried; the settling time is
/// not used and stays as it was.
[[nodiscard]] SearchResult search(Engine& engine, Net& net, const SearchLimits& limits, RunControl& control);

}  // namespace quorla
