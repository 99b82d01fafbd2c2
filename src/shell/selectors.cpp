/*
 * Maps an observation kind to the place or transition names a selector lists, with element 1 at
 * vector index 0, and works out how far a list is scrolled.
 */
#include "shell/selectors.h"

#include "net/measures.h"

namespace quorla {

bool is_place_observation(int kind) { return kind >= 4 && kind <= 8; }

Index observed_count(const Net& net, int kind) {
    return is_place_observation(kind) ? net.npla() : net.ntra();
}

std::vector<std::string> observed_names(const Net& net, int kind) {
    std::vector<std::string> names;
    if (is_place_observation(kind)) {
        for (Index p = 1; p <= net.npla(); ++p) names.push_back(net.pla[p].name);
    } else {
        for (Index t = 1; t <= net.ntra(); ++t) names.push_back(net.tra[t].name);
    }
    return names;
}

std::vector<std::string> observation_names() {
    std::vector<std::string> names;
    for (int k = 1; k <= 9; ++k) names.emplace_back(kVmessname[k]);
    return names;
}

void position_list(ListState& list, Index e, int rows) {
    const int i = e >= 1 && e <= Index(list.n()) ? int(e) : 1;
    // Past the first page the entry lands on the bottom visible row: e = 7 with 4 rows gives top 3
    // and sel 4.
    list.top = i > rows ? i - rows : 0;
    list.sel = i - list.top;
}

}  // namespace quorla
