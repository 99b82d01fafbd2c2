#include "analysis/reachability.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "base/numtext.h"

namespace quorla {

std::string marking_text(const Net& net) {
    std::string s = "(";
    for (Index p = 1; p <= net.npla(); ++p) {
        if (p > 1) s += ',';
        s += xstr(double(net.pla[p].markierung), 6, 3);
    }
    s += ')';
    return s;
}

namespace {

/// The run state at a node: the engine and the records it changes.
struct Snapshot {
    std::optional<Engine> engine;
    std::vector<pla> places;
    std::vector<tra> transitions;
    std::vector<kan> arcs;
    std::size_t bytes = 0;  // counted against the budget
};

/// One search. Node l is expanded by letting the engine fire, pass after pass, the next enabled
/// transition after the one it fired last, until a pass adds no edge. The engine stands at node l
/// either from a snapshot taken when l was found, or by replaying the firings that first led there
/// from the initial marking.
class Search {
  public:
    Search(Engine& live, Net& net, const SearchLimits& limits, RunControl& control)
        : net_(net), limits_(limits), control_(control) {
        engine_.emplace(net, nullptr);
        engine_->rng = live.rng;
        engine_->watch = live.watch;
        net_.nod.assign(1, nod{});
        net_.nod[0].postnode = 1;
        net_.gra.assign(1, gra{});
        limit_.assign(net.npla() + 1, 0);
    }

    SearchResult run();
    std::vector<std::uint32_t> limits() const { return limit_; }

  private:
    enum class Step { Go, Stop };

    Index nnod() const { return Index(net_.nod.size() - 1); }
    Index ngra() const { return Index(net_.gra.size() - 1); }
    Step pass();
    void replay_from_start();
    void restore(const Snapshot& s);
    void fire();
    Step putnode();
    Step record_node(Index& found);
    Step record_edge(Index from, Index to);
    void lay_path();
    void keep_snapshot(Index node);
    void drop_snapshot(Index node);
    std::size_t snapshot_size() const;

    Net& net_;
    const SearchLimits& limits_;
    RunControl& control_;
    std::optional<Engine> engine_;
    Index l_ = 0;                                     // the node being expanded
    Index pren_ = 0;                                  // the node the last firing started from
    Index transnr_ = 0;                               // the transition that fired last, 0 when none could
    bool full_ = false;                               // an array is full
    std::unordered_map<std::string, Index> nodes_;    // marking text to node
    std::unordered_map<std::uint64_t, Index> edges_;  // (source, transition) to edge
    std::unordered_map<Index, Snapshot> snapshots_;   // run states at nodes not yet expanded
    std::size_t snapshot_bytes_ = 0;
    std::vector<std::uint32_t> limit_;  // highest marking of each place over all nodes
};

SearchResult Search::run() {
    SearchResult result;
    engine_->anac = true;
    while (l_ < nnod() || l_ == 0) {
        ++l_;
        engine_->expanding = l_;
        for (;;) {
            const Index before = ngra();
            if (pass() == Step::Stop) {
                result.end = full_ ? SearchEnd::Full : SearchEnd::Broken;
                result.expanded = l_ - 1;
                return result;
            }
            if (ngra() == before) break;
        }
        drop_snapshot(l_);
        control_.progress(double(l_) / double(nnod()));
    }
    result.expanded = nnod();
    return result;
}

/// One pass: stand at node l, fire, record what the firing reached.
Search::Step Search::pass() {
    const auto snap = snapshots_.find(l_);
    if (snap != snapshots_.end()) {
        restore(snap->second);
        engine_->postn = l_;
        fire();
    } else {
        replay_from_start();
        if (full_) return Step::Stop;
    }
    if (putnode() == Step::Stop) return Step::Stop;
    if (control_.should_break()) return Step::Stop;
    return Step::Go;
}

void Search::replay_from_start() {
    lay_path();
    transnr_ = 0;
    engine_->postn = 0;
    initrnd(engine_->rng);
    engine_->initsim(false);
    do {
        if (putnode() == Step::Stop) return;
        fire();
    } while (engine_->postn != l_);
}

void Search::restore(const Snapshot& s) {
    engine_.emplace(*s.engine);
    net_.pla = s.places;
    net_.tra = s.transitions;
    net_.kan = s.arcs;
    engine_->anac = true;
    engine_->expanding = l_;
}

void Search::fire() {
    engine_->timestep(true);
    transnr_ = engine_->eos != RunEnd::Running ? 0 : engine_->transnr;
}

/// Every node on the path to l names the next node and the transition that leads there.
void Search::lay_path() {
    for (Index k = l_; k > 1;) {
        const Index p = net_.nod[k].prenode;
        net_.nod[p].postnode = k;
        net_.nod[p].posttrans = net_.nod[k].pretrans;
        k = p;
    }
}

/// Follows the path while the replay is on its way to l; at l (or at the very start) records the
/// marking reached as a node and the firing as an edge.
Search::Step Search::putnode() {
    Index& postn = engine_->postn;
    if (l_ != postn && nnod() != 0) {
        pren_ = postn;
        postn = net_.nod[pren_].postnode;
        return Step::Go;
    }
    pren_ = postn;
    Index found = 0;
    if (record_node(found) == Step::Stop) return Step::Stop;
    postn = found;
    if (transnr_ != 0 && l_ == pren_) return record_edge(pren_, found);
    return Step::Go;
}

Search::Step Search::record_node(Index& found) {
    std::string mark = marking_text(net_);
    const auto it = nodes_.find(mark);
    if (it != nodes_.end()) {
        found = it->second;
        return Step::Go;
    }
    if (nnod() + 1 >= limits_.maxnod) {
        full_ = true;
        return Step::Stop;
    }
    found = nnod() + 1;
    nodes_.emplace(mark, found);
    net_.nod.push_back(nod{std::move(mark), true, pren_, 0, transnr_, 0});
    for (Index p = 1; p <= net_.npla(); ++p) limit_[p] = std::max(limit_[p], net_.pla[p].markierung);
    keep_snapshot(found);
    return Step::Go;
}

Search::Step Search::record_edge(Index from, Index to) {
    const std::uint64_t key = (std::uint64_t(from) << 32) | transnr_;
    if (edges_.contains(key)) return Step::Go;
    if (ngra() + 1 > limits_.maxgra) {
        full_ = true;
        return Step::Stop;
    }
    net_.gra.push_back(gra{from, transnr_, false, to});
    edges_.emplace(key, ngra());
    net_.nod[from].eos = false;
    net_.nod[from].posttrans = transnr_;
    return Step::Go;
}

std::size_t Search::snapshot_size() const {
    const std::size_t names = 16;
    return sizeof(Snapshot) + net_.pla.size() * (sizeof(pla) + names) +
           net_.tra.size() * (sizeof(tra) + names) + net_.kan.size() * sizeof(kan) +
           (std::size_t(engine_->nclu()) + 1) * sizeof(cluster) + net_.tra.size() * 3 * sizeof(Index);
}

void Search::keep_snapshot(Index node) {
    const std::size_t size = snapshot_size();
    if (snapshot_bytes_ + size > limits_.snapshot_bytes) return;
    Snapshot& s = snapshots_[node];
    s.engine.emplace(*engine_);
    s.places = net_.pla;
    s.transitions = net_.tra;
    s.arcs = net_.kan;
    s.bytes = size;
    snapshot_bytes_ += size;
}

void Search::drop_snapshot(Index node) {
    const auto it = snapshots_.find(node);
    if (it == snapshots_.end()) return;
    snapshot_bytes_ -= it->second.bytes;
    snapshots_.erase(it);
}

}  // namespace

SearchResult search(Engine& engine, Net& net, const SearchLimits& limits, RunControl& control) {
    const Comp settle = net.settle;
    net.settle = 0;  // the search starts from the initial marking; an untimed net never settles
    Search s(engine, net, limits, control);
    SearchResult result = s.run();
    result.limit = s.limits();
    net.settle = settle;
    return result;
}

}  // namespace quorla
