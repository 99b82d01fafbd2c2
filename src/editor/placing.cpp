#include "editor/placing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "editor/view.h"

namespace quorla {
namespace {

/// Occupation of the grid: how many places and transitions stand on each cell.
class Occupation {
  public:
    explicit Occupation(const Net& net) : count_(std::size_t(kGridCells + 2) * (kGridCells + 2), 0) {
        for (Index p = 1; p <= net.npla(); ++p) add(net.pla[p].x, net.pla[p].y, 1);
        for (Index t = 1; t <= net.ntra(); ++t) add(net.tra[t].x, net.tra[t].y, 1);
    }
    void add(int x, int y, int d) {
        if (x < 1 || y < 1 || x > kGridCells || y > kGridCells) return;
        int& n = count_[cell(x, y)];
        free_ += (n + d == 0) - (n == 0);
        n += d;
    }
    [[nodiscard]] bool occupied(int x, int y) const { return count_[cell(x, y)] > 0; }
    [[nodiscard]] bool full() const { return free_ == 0; }

  private:
    static std::size_t cell(int x, int y) { return std::size_t(y) * (kGridCells + 2) + std::size_t(x); }
    std::vector<int> count_;
    int free_ = kGridCells * kGridCells;  // cells of the grid on which nothing stands
};

constexpr int kStepA[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr int kStepB[8][2] = {{1, 0}, {1, 0}, {0, 1}, {0, 1}, {-1, 0}, {-1, 0}, {0, -1}, {0, -1}};

double distance(int x, int y, int px, int py) {
    const int dx = px - x, dy = py - y;
    return std::sqrt(double(dx * dx + dy * dy));
}

/// One element's walk over the grid: the candidate cell, the direction, the failures in a row, the
/// best free cell so far and its cost. The next step depends on the first five alone.
struct Walk {
    int cx, cy;
    int d = 0, f = 0;
    double best = 60000;
    int bx = 0, by = 0;

    /// Takes candidate's cost c (taken: the cell is occupied) and moves to the next candidate;
    /// false when eight candidates in a row have failed.
    bool step(double c, bool taken) {
        if (c < best) {
            if (!taken) best = c, bx = cx, by = cy, f = 0;
            cx += kStepA[d][0], cy += kStepA[d][1];
        } else {
            if (f == 7) return false;
            ++f, d = (d + 1) % 8;
            cx += kStepB[d][0], cy += kStepB[d][1];
        }
        if (cx == 0 && cy == kGridCells + 1) cy = kGridCells;
        if (cx == 0) cx = 1, d = 0;
        if (cy == 0) cy = 1, d = 2;
        if (cx == kGridCells + 1) cx = kGridCells, d = 4;
        if (cy == kGridCells + 1) cy = kGridCells, d = 6;
        return true;
    }
    [[nodiscard]] bool same_state(const Walk& o) const {
        return cx == o.cx && cy == o.cy && d == o.d && f == o.f && best == o.best;
    }
};

struct Search {
    Net& net;
    Occupation& occupation;
    int s;  // side of the start pattern

    /// The summed length of the arcs in the two lists from (x, y) to their other ends, counting
    /// only the ends that have a position. Two arcs between one pair count twice.
    double arc_length(int x, int y, std::array<Index, 2> heads, Index kan::*next, bool to_transitions) const {
        double c = 0;
        for (Index head : heads)
            for (Index a = head; a != 0; a = net.kan[a].*next) {
                const kan& k = net.kan[a];
                const int ex = to_transitions ? net.tra[k.transzeiger].x : net.pla[k.platzzeiger].x;
                const int ey = to_transitions ? net.tra[k.transzeiger].y : net.pla[k.platzzeiger].y;
                if (ex > 0) c += distance(x, y, ex, ey);
            }
        return c;
    }
    double placecost(int x, int y, Index p) const {
        return arc_length(x, y, {net.pla[p].ausgkante, net.pla[p].eingkante}, &kan::pnextkante, true);
    }
    double transcost(int x, int y, Index t) const {
        return arc_length(x, y, {net.tra[t].ausgkante, net.tra[t].eingkante}, &kan::tnextkante, false);
    }

    /// An element without a position whose walk found no free cell (it can circle for ever through
    /// occupied cells, round the grid's border, while most of the grid is free): it takes the free
    /// cell of the lowest cost, the first of them row by row. On a full grid it finds none.
    template <typename Cost>
    void nearest_free(Walk& w, double base, Cost cost) const {
        if (occupation.full()) return;
        for (int y = 1; y <= kGridCells; ++y)
            for (int x = 1; x <= kGridCells; ++x) {
                if (occupation.occupied(x, y)) continue;
                const double c = base + cost(x, y);
                if (w.bx == 0 || c < w.best) w.best = c, w.bx = x, w.by = y;
            }
    }

    /// One element's walk; moves it to the best free cell and returns that cell's cost (0 when
    /// it found none). A walk that comes back to a state it was in would go round for ever, finding
    /// nothing better: it ends there. A bound ends it also on a full grid.
    template <typename Record, typename Cost>
    double walk(Record& rec, Cost cost, bool& moved) {
        const int x0 = rec.x, y0 = rec.y;
        const int start = std::min(2 * s, kGridCells);
        // An element without both coordinates (a model line may give only one) starts where the
        // unplaced do: the walk must begin on the grid.
        const bool unplaced = x0 == 0 || y0 == 0;
        Walk w{unplaced ? start : x0, unplaced ? start : y0};
        const double base = 0.01 * (x0 - 2 * s) + 0.01 * (y0 - 2 * s);
        Walk seen = w;  // compared with the walk's states, taken anew after 1, 2, 4, ... steps
        for (int guard = 0, since = 0, span = 1; guard < 8 * kGridCells * kGridCells; ++guard) {
            const bool own = w.cx == x0 && w.cy == y0;
            const bool taken = !own && occupation.occupied(w.cx, w.cy);
            if (!w.step((own ? 0.0001 : 0) + base + cost(w.cx, w.cy), taken)) break;
            if (w.same_state(seen)) break;
            if (++since == span) seen = w, since = 0, span *= 2;
        }
        if (w.bx == 0) nearest_free(w, base, cost);
        moved = w.bx != 0 && (w.bx != x0 || w.by != y0);
        if (!moved) return w.bx != 0 ? w.best : 0;
        occupation.add(x0, y0, -1);
        occupation.add(w.bx, w.by, 1);
        rec.x = std::uint8_t(w.bx), rec.y = std::uint8_t(w.by);
        return w.best;
    }
};

void start_layout(Net& net, std::uint8_t start, int s) {
    if (start == 2) {
        for (Index t = 1; t <= net.ntra(); ++t) net.tra[t].x = net.tra[t].y = 0;
        for (Index p = 1; p <= net.npla(); ++p) net.pla[p].x = net.pla[p].y = 0;
        return;
    }
    if (start != 0) return;
    Index nt = 0, np = 0;
    // A pattern cell beyond the grid leaves the element without a position; the search finds it one.
    const auto put = [&](auto& rec, int x, int y) {
        const bool on = x >= 1 && x <= kGridCells && y >= 1 && y <= kGridCells;
        rec.x = on ? std::uint8_t(x) : 0;
        rec.y = on ? std::uint8_t(y) : 0;
    };
    for (int j = 1; nt < net.ntra() || np < net.npla();) {
        for (int i = 1; i <= s && nt < net.ntra(); ++i) put(net.tra[++nt], s + 2 + i, s + 2 * j);
        ++j;
        for (int i = 1; i <= s && np < net.npla(); ++i) put(net.pla[++np], s + 2 + i, s + 2 * j);
        ++j;
    }
}

/// Moves the layout so that it starts at column 1 and row 1.
void shift_to_origin(Net& net) {
    int minx = kGridCells, miny = kGridCells;
    for (Index t = 1; t <= net.ntra(); ++t)
        if (net.tra[t].x) minx = std::min<int>(minx, net.tra[t].x), miny = std::min<int>(miny, net.tra[t].y);
    for (Index p = 1; p <= net.npla(); ++p)
        if (net.pla[p].x) minx = std::min<int>(minx, net.pla[p].x), miny = std::min<int>(miny, net.pla[p].y);
    const auto shift = [&](auto& rec) {
        if (rec.x == 0) return;
        rec.x = std::uint8_t(rec.x - (minx - 1));
        rec.y = std::uint8_t(rec.y - (miny - 1));
    };
    for (Index t = 1; t <= net.ntra(); ++t) shift(net.tra[t]);
    for (Index p = 1; p <= net.npla(); ++p) shift(net.pla[p]);
}

}  // namespace

PlacingResult place_net(Net& net, const PlacingOptions& options, const std::function<void()>& moved,
                        const std::function<void(double)>& progress) {
    const int s = int(std::sqrt(double(net.ntra() + net.npla()))) + 1;
    std::vector<bool> placed_t(net.ntra() + 1), placed_p(net.npla() + 1);
    for (Index t = 1; t <= net.ntra(); ++t) placed_t[t] = net.tra[t].x != 0 && net.tra[t].y != 0;
    for (Index p = 1; p <= net.npla(); ++p) placed_p[p] = net.pla[p].x != 0 && net.pla[p].y != 0;
    if (options.all) start_layout(net, options.start, s);
    Occupation occupation(net);
    Search search{net, occupation, s};
    const auto place = [&](Index p, double& total) {
        if (!options.all && placed_p[p]) return;
        bool m = false;
        total += search.walk(
            net.pla[p], [&](int x, int y) { return search.placecost(x, y, p); }, m);
        if (m && moved) moved();
    };
    const auto trans = [&](Index t, double& total) {
        if (!options.all && placed_t[t]) return;
        bool m = false;
        total += search.walk(
            net.tra[t], [&](int x, int y) { return search.transcost(x, y, t); }, m);
        if (m && moved) moved();
    };
    PlacingResult result{1e20, 0};
    for (int cycle = 0; cycle < options.max_cycles; ++cycle) {
        const double previous = result.total;
        for (Index p = 1; p <= net.npla(); ++p) place(p, result.total);
        for (Index t = 1; t <= net.ntra(); ++t) trans(t, result.total);
        for (Index p = net.npla(); p >= 1; --p) place(p, result.total);
        result.total = 0;
        for (Index t = net.ntra(); t >= 1; --t) trans(t, result.total);
        result.passes += 2;
        if (progress) progress(1 - 1.0 / (double(result.passes) / 2 + 1));
        if (result.total >= previous) break;
    }
    shift_to_origin(net);
    return result;
}

}  // namespace quorla
