// The run state that follows structural edits made in the middle of a run.
#include <algorithm>
#include <vector>

#include "net/engine.h"

namespace quorla {

// Brings a run's token clusters and suspect list into line with edited elements. Dropping a
// place's tokens packs away its clusters and zeroes its counts, while renumbering rewrites the
// marks at its queue's ends. The retest functions walk a place's arc lists and queue the
// transitions found.
void Engine::drop_tokens(Index p) {
    pla& place = net_.pla[p];
    // Gathered before any packing, which would renumber clusters under the walk.
    std::vector<Index> mine;
    if (place.markierung > 0)
        for (std::int64_t c = std::int64_t(place.markzeigbot); c > 0 && std::size_t(c) < clu_.size();
             c = clu_[std::size_t(c)].nextcluster)
            mine.push_back(Index(c));
    // Packing moves the last cluster into the hole, so the highest numbers go first.
    std::sort(mine.rbegin(), mine.rend());
    for (Index c : mine)
        if (c > net_.naclu()) packcluster(c);
    place.markierung = 0;
    place.reserviert = 0;
    place.markzeigbot = place.markzeigtop = 0;
}

// The record must already lie at `to`. Moving place 7 to 4 turns the end marks -7 into -4.
void Engine::renumber_place(Index from, Index to) {
    const pla& place = net_.pla[to];
    if (place.markierung == 0) return;
    const std::int64_t old_end = -std::int64_t(from);
    const std::int64_t new_end = -std::int64_t(to);
    if (place.markzeigbot < clu_.size() && clu_[place.markzeigbot].lastcluster == old_end)
        clu_[place.markzeigbot].lastcluster = new_end;
    if (place.markzeigtop < clu_.size() && clu_[place.markzeigtop].nextcluster == old_end)
        clu_[place.markzeigtop].nextcluster = new_end;
}

void Engine::retest(Index t) {
    if (t == 0 || t > net_.ntra()) return;
    tra& rec = net_.tra[t];
    // A set flag means already listed, so several arcs to one transition add one entry.
    if (rec.test) return;
    rec.test = true;
    kon_.push_back(t);
}

void Engine::retest_producers(Index p) {
    for (Index a = net_.pla[p].eingkante; a != 0; a = net_.kan[a].pnextkante) retest(net_.kan[a].transzeiger);
}

// Test arcs count too, as the arc's kind is not looked at.
void Engine::retest_consumers(Index p) {
    for (Index a = net_.pla[p].ausgkante; a != 0; a = net_.kan[a].pnextkante) retest(net_.kan[a].transzeiger);
}

}  // namespace quorla
