#include "shell/statistics.h"

#include "base/numtext.h"
#include "base/text.h"
#include "net/measures.h"
#include "platform/files.h"
#include "toolkit/dialog.h"
#include "toolkit/editor.h"

namespace quorla {
namespace {

constexpr int kBlock = 5;    // elements a block of columns
constexpr int kColumn = 10;  // characters a column
const std::string kRule(79, '-');

/// s padded with blanks or cut to exactly n characters.
std::string fit(const std::string& s, std::size_t n) {
    std::string out = cut(s, n);
    out.append(n - out.size(), ' ');
    return out;
}

const std::string& element_name(const Net& net, bool places, Index e) {
    return places ? net.pla[e].name : net.tra[e].name;
}

/// A count in its column: whole while it leaves the blank before the next column (a long fast run
/// counts beyond the 8 characters of the other values); beyond that as many digits as fit.
std::string sum_text(double v) {
    const std::string whole = xstr_full(v, 8, 0);
    return whole.size() < kColumn ? whole : xstr(v, kColumn - 1, kColumn - 1);
}

/// The column of measure m of element i: blank when not defined. A sum is written as its whole
/// count; the other measures as the Singles that every other view shows.
std::string table_value(const Net& net, const Engine& run, int m, Index i) {
    if (is_sum_measure(m)) return fit(sum_text(measure(net, run.watch, run.time, m, i)), kColumn);
    const float v = point(net, run.watch, run.time, m, i);
    return v < 0 ? std::string(kColumn, ' ') : fit(xstr_full(v, 8, 3), kColumn);
}

/// The header, the rule, a line a measure and the empty line of the elements s..e.
void write_block(std::vector<std::string>& out, const Net& net, const Engine& run, bool places, Index s,
                 Index e) {
    std::string header = places ? "Placename        " : "Transitionname   ";
    for (Index i = s; i <= e; ++i) header += fit(element_name(net, places, i), kColumn);
    out.push_back(header);
    out.push_back(kRule);
    const int first = places ? 7 : 1, last = places ? 20 : 6;
    for (int m = first; m <= last && e >= s; ++m) {
        std::string line = std::string(kMessname[m]) + "  ";
        for (Index i = s; i <= e; ++i) line += table_value(net, run, m, i);
        out.push_back(line);
    }
    out.emplace_back();
}

bool write_and_show(Toolkit& tk, const std::string& table, const std::string& dir, const std::string& title,
                    int rows) {
    if (!write_file_safely(dir + "noname.tst", table)) {
        ok(tk, 215, 205, "Can`t create file");
        return false;
    }
    EditRequest req;
    req.rows = rows;
    req.title = title;
    req.dir = dir;
    req.name = "noname.tst";
    (void)editfile(tk, req);
    return true;
}

}  // namespace

std::string statistics_table(const Net& net, const Engine& run, bool places, const std::string& filename) {
    std::vector<std::string> out;
    const Index n = places ? net.npla() : net.ntra();
    Index s = 1;
    do {
        const Index e = std::min<Index>(s + kBlock - 1, n);
        write_block(out, net, run, places, s, e);
        s += kBlock;
    } while (s <= n);
    const int gap = places ? 7 : 3;
    out.insert(out.end(), gap, "");
    out.push_back(kRule);
    out.push_back(" Model: " + filename + "    Time: " + xstr_full(double(run.time), 12, 0) +
                  "    Event: " + std::to_string(run.event) + "    Step: " + std::to_string(run.takt));
    out.push_back(kRule);
    out.insert(out.end(), gap, "");
    return text_file(out);
}

bool showplatzresult(Toolkit& tk, const Net& net, const Engine& run, const std::string& dir,
                     const std::string& filename) {
    return write_and_show(tk, statistics_table(net, run, true, filename), dir, "Place Statistics", maxedit);
}

bool showtransresult(Toolkit& tk, const Net& net, const Engine& run, const std::string& dir,
                     const std::string& filename) {
    return write_and_show(tk, statistics_table(net, run, false, filename), dir, "Transition Statistics", 9);
}

}  // namespace quorla
