#include "net/records.h"

#include <algorithm>

namespace quorla {

Capacities Capacities::from_count(Index n) {
    const Index fifth = Index(std::uint64_t(n) * 2 / 10);
    return Capacities{n, 2 * n, n, fifth, fifth, fifth};
}

std::int64_t autosize(std::int64_t largest_free_block) {
    // 125000 bytes stay free for windows and the run; 316.6 bytes hold one transition, two arcs,
    // one place and a fifth each of a text, a node and an edge.
    const double n = double(largest_free_block - 125000) / 316.6;
    return std::int64_t(n);
}

std::optional<Index> array_count(std::int64_t largest_free_block, bool pmode) {
    std::int64_t n = autosize(largest_free_block);
    if (!pmode) {
        if (n < 0 || n > 10000) return std::nullopt;
        return Index(n);
    }
    n -= n / 885;  // 885 = 65536 div 74: no record may straddle a 64 KB segment
    if (n < 0) return std::nullopt;
    return Index(std::min<std::int64_t>(n, 32000));
}

std::int64_t arraymem(const Capacities& c) {
    // The node array starts at node 0, so it holds maxnod records as well.
    return std::int64_t(c.maxtra) * 69 + std::int64_t(c.maxkan) * 32 + std::int64_t(c.maxpla) * 74 +
           std::int64_t(c.maxtxt) * 276 + std::int64_t(c.maxnod) * 265 + std::int64_t(c.maxgra) * 7;
}

void clearmodel(Net& net) {
    net.changed();
    net.tra.resize(1);
    net.kan.resize(1);
    net.pla.resize(1);
    net.txt.resize(1);
    net.clu.resize(1);
    net.netntra = 0;
    net.netnpla = 0;
    net.colname = {"", "0"};
    net.ndist = 0;
    net.varx.element.clear();
    net.vary.element.clear();
    net.settle_line = false;
    net.remark.resize(1);
}

}  // namespace quorla
