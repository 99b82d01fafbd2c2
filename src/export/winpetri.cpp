/*
 * Writes the net as titled text sections: the matrix of arc weights, then places, transitions and
 * comment texts, with the counts ahead of the data. Matrix row i and the i-th line of the places
 * section stand for the same place, and the columns match the transitions likewise, so unplaced
 * elements keep their line too. The matrix is gathered sparsely from the arc lists and filled up
 * with zeros while it is written.
 */
#include "export/winpetri.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "export/textsafe.h"

namespace quorla {
namespace {

/// A position field: the reader takes 16-bit integers, so a value beyond their range is held at its end.
std::string position(std::int64_t v) { return std::to_string(std::clamp<std::int64_t>(v, -32768, 32767)); }

// One cell is 200 units, and y is turned over to count from maxy: x 3, y 2 with maxy 10 gives "600
// 1600". The limit in position takes effect from x 164, as 164 × 200 = 32800.
std::string place_at(std::int64_t x, std::int64_t y, std::int64_t maxy) {
    return position(x * 200) + " " + position((maxy - y) * 200);
}

/// The non-zero cells of each place's row, by transition in rising order. Only the places that an arc
/// joins to a transition can have one, so the matrix costs its arcs and its blanks, not a walk per cell.
std::vector<std::vector<std::pair<Index, double>>> matrix_rows(const Net& net) {
    // Indexed by place number from 1; row 0 stays empty.
    std::vector<std::vector<std::pair<Index, double>>> rows(net.npla() + 1);
    std::vector<Index> joined;
    for (Index j = 1; j <= net.ntra(); ++j) {
        joined.clear();
        for (Index k : {net.tra[j].eingkante, net.tra[j].ausgkante})
            for (; k != 0; k = net.kan[k].tnextkante) joined.push_back(net.kan[k].platzzeiger);
        // A place joined by several arcs must appear once: matrix steps past one cell per
        // transition, so a second cell with the same j would never match again and would hold up
        // the rest of its row.
        std::sort(joined.begin(), joined.end());
        joined.erase(std::unique(joined.begin(), joined.end()), joined.end());
        for (Index i : joined) {
            const double v = incidence(net, i, j);
            if (v != 0 && i <= net.npla()) rows[i].emplace_back(j, v);
        }
    }
    return rows;
}

void matrix(const Net& net, ExportText& out) {
    out.line(std::to_string(net.ntra()) + " " + std::to_string(net.npla()));
    const std::string zero = xstr(0.0, 8, 4) + " ";
    const auto rows = matrix_rows(net);
    std::string row;
    for (Index i = 1; i <= net.npla(); ++i) {
        row.clear();
        auto cell = rows[i].begin();
        for (Index j = 1; j <= net.ntra(); ++j) {
            if (cell != rows[i].end() && cell->first == j) {
                row += xstr(cell->second, 8, 4) + " ";
                ++cell;
            } else {
                row += zero;
            }
        }
        out.line(row);
    }
}

}  // namespace

// The weight is assigned, not summed: the last matching arc in a list counts, and an output arc
// replaces what the input arcs gave. Input 2 alone gives -2; with an output of 3 to the same place
// the result is 3.
double incidence(const Net& net, Index i, Index j) {
    double v = 0;
    for (Index k = net.tra[j].eingkante; k != 0; k = net.kan[k].tnextkante) {
        const quorla::kan& a = net.kan[k];
        if (a.platzzeiger != i) continue;
        v = -single_as_decimal(a.parameter1);
        const bool exact_or_more = a.kind() == ArcKind::TestEqual || a.kind() == ArcKind::TestGreater;
        // Weight 0 would look the same as no arc and be dropped by matrix_rows, so these two test
        // kinds get a value of their own.
        if (v == 0 && exact_or_more) v = -32768;
    }
    for (Index k = net.tra[j].ausgkante; k != 0; k = net.kan[k].tnextkante)
        if (net.kan[k].platzzeiger == i) v = single_as_decimal(net.kan[k].parameter1);
    return v;
}

void write_winpetri(const Net& net, std::int64_t maxy, ExportText& out) {
    out.line("Netzmatrix");
    matrix(net, out);
    out.line("Stellen");
    out.line(std::to_string(net.npla()));
    for (Index i = 1; i <= net.npla(); ++i) {
        const quorla::pla& p = net.pla[i];
        out.line(std::to_string(p.markierung) + " " + std::to_string(p.kapazitaet) + " " +
                 place_at(p.x, p.y, maxy) + " 50");
    }
    out.line("Transitionen");
    out.line(std::to_string(net.ntra()));
    for (Index i = 1; i <= net.ntra(); ++i) out.line(place_at(net.tra[i].x, net.tra[i].y, maxy) + " 50");
    out.line("Beschriftungen");
    out.line(std::to_string(net.ntxt()));
    for (Index i = 1; i <= net.ntxt(); ++i) {
        const quorla::txt& t = net.txt[i];
        // Only the first line of a comment is written, up to its carriage return; a comment
        // without one gives an empty text.
        const std::size_t cr = t.comment.find('\r');
        const std::string first = cr == std::string::npos ? std::string() : t.comment.substr(0, cr);
        out.line(place_at(t.x, t.y, maxy) + " " + std::to_string(t.size / 2) + " " + printable(first));
    }
}

}  // namespace quorla
