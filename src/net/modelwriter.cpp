#include "net/modelwriter.h"

#include <algorithm>

#include "base/numtext.h"
#include "net/variables.h"

namespace quorla {

namespace {

/// s padded with blanks to at least n characters.
std::string pad(std::string s, std::size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

/// A field's number, or the letter of the variable it is bound to.
std::string number(const Net& net, std::uint8_t kind, Index e, std::string text) {
    if (const char* letter = varioold(net, kind, e)) return letter;
    return text;
}

std::string grid(std::uint8_t v) { return pad(std::to_string(v), 2); }

/// The position part of a line: "x" at column 74 when placed, then "y".
void position(std::string& line, std::uint8_t x, std::uint8_t y) {
    if (x > 0) {
        line = pad(line, 73);
        line += 'x';
        line += grid(x);
        line += ' ';
    }
    if (y > 0) {
        line += 'y';
        line += grid(y);
        line += ' ';
    }
}

bool in_group(char dist, std::string_view group) { return group.find(dist) != std::string_view::npos; }

/// "e(5)", "cshape(0,0,2)": the distribution letter or table name and the parameters it has.
std::string distribution_text(const Net& net, char dist, const float (&p)[4], int digits, std::uint8_t kind,
                              Index e) {
    std::string text;
    if (dist >= '1' && dist <= '0' + kMaxTables) {
        text = "c" + net.table[dist - '0'].name;
    } else {
        text = std::string(1, dist);
    }
    text += "(";
    constexpr std::string_view groups[] = {"kepgmnrtalbw12345", "gmnrtalbw12345", "tb12345", "b"};
    for (int n = 0; n < 4; ++n) {
        if (!in_group(dist, groups[n])) break;
        if (n > 0) text += ",";
        text += number(net, std::uint8_t(kind + n), e, xstr_full(p[n], 6, digits));
    }
    return text + ")";
}

/// The distribution text padded to 39 columns; a longer one is kept whole and ends with a blank.
void append_distribution(std::string& line, const std::string& dist) {
    line += dist;
    line.append(line.size() < 39 ? 39 - line.size() : 1, ' ');
}

class Writer {
  public:
    explicit Writer(const Net& net) : net_(net), place_written_(net.pla.size(), false) {}

    std::string run();

  private:
    void emit(const std::string& line) { out_.append(line).append("\r\n"); }
    void place(Index k);
    void transition(Index k);
    void text(Index k);
    void arcs(Index first, const char* key);
    void settling();

    const Net& net_;
    std::vector<bool> place_written_;
    std::string out_;
};

/// The elements of an array grouped by their remark number, each group in array order; a number
/// beyond the remarks joins the last group.
template <class Array>
std::vector<std::vector<Index>> by_remark(const Array& array, Index remarks) {
    std::vector<std::vector<Index>> groups(remarks + 2);
    for (Index k = 1; k < array.size(); ++k) groups[std::min<Index>(array[k].rem, remarks + 1)].push_back(k);
    return groups;
}

/// About the length of the model text: element lines run to their position at column 74, arc lines
/// to about column 50. Reserved at once, a large net's text is not copied as it grows.
std::size_t expected_length(const Net& net) {
    std::size_t n = 90 * (std::size_t(net.npla()) + net.ntra() + net.ntxt()) + 56 * std::size_t(net.nkan()) +
                    18 * std::size_t(net.naclu());
    for (const quorla::txt& t : net.txt) n += t.comment.size() + 2 * t.lines;
    for (const std::string& r : net.remark) n += r.size() + 2;
    return n;
}

std::string Writer::run() {
    out_.reserve(expected_length(net_));
    const Index remarks = net_.remnr();
    const auto texts = by_remark(net_.txt, remarks);
    const auto places = by_remark(net_.pla, remarks);
    const auto transitions = by_remark(net_.tra, remarks);
    settling();
    for (Index k : texts[0]) text(k);
    for (Index k : places[0]) place(k);
    for (Index i = 0; i <= remarks; ++i) {
        if (i > 0) emit(net_.remark[i]);
        for (Index k : texts[i + 1]) text(k);
        for (Index k : places[i + 1]) place(k);
        for (Index k : transitions[i + 1]) transition(k);
    }
    for (Index k : transitions[0]) transition(k);
    return std::move(out_);  // the text of a large net is not held twice
}

void Writer::settling() {
    const char* letter = varioold(net_, 13, 0);
    if (!net_.settle_line && letter == nullptr) return;
    emit("s " + (letter ? std::string(letter) : std::to_string(net_.settle)));
}

void Writer::place(Index k) {
    if (place_written_[k]) return;
    place_written_[k] = true;
    const pla& p = net_.pla[k];
    std::string line = "p " + pad(p.name, 9) +
                       pad(number(net_, 1, k, xstr_full(double(p.kapazitaet), 6, 0)), 9) + " " +
                       char(p.queuetyp) + " ";
    position(line, p.x, p.y);
    emit(line);
    std::vector<Index> chain;
    for (Index c = p.anfmarkzeig; c != 0; c = Index(net_.clu[c].lastcluster)) chain.push_back(c);
    if (chain.empty()) return;
    std::reverse(chain.begin(), chain.end());
    line = "m ";
    for (Index c : chain) {
        if (line.size() > 65) {
            emit(line);
            line = "m ";
        }
        const cluster& cl = net_.clu[c];
        line += pad(net_.colname[cl.farbe + 1], 8) + " " +
                pad(number(net_, 2, c, xstr_full(double(cl.size), 5, 0)), 5) + "  ";
    }
    emit(line);
}

void Writer::transition(Index k) {
    const tra& t = net_.tra[k];
    // A place that an arc names stands before the transition, also when it was made later.
    for (Index a : {t.eingkante, t.ausgkante})
        for (; a != 0; a = net_.kan[a].tnextkante) place(net_.kan[a].platzzeiger);
    if (t.rem == 0) emit("");
    std::string line = "t " + pad(t.name, 9);
    const float p[4] = {t.parameter1, t.parameter2, t.parameter3, t.parameter4};
    append_distribution(line, distribution_text(net_, t.verteilung, p, 3, 3, k));
    const bool bound = varioold(net_, 11, k) || varioold(net_, 12, k);
    if (t.priority == 1 && t.probability == 1.0f && !bound) {
        line += std::string(14, ' ');
    } else {
        line += pad(number(net_, 11, k, xstr_full(double(t.priority), 6, 0)), 6) + " " +
                pad(number(net_, 12, k, xstr_full(t.probability, 6, 3)), 6) + " ";
    }
    position(line, t.x, t.y);
    emit(line);
    arcs(t.eingkante, "v ");
    arcs(t.ausgkante, "z ");
}

void Writer::arcs(Index first, const char* key) {
    constexpr std::string_view kinds = "<=> *";
    // In list order, newest arc first. The reader puts each arc it reads at the head of its list, so
    // a save reverses a transition's arc lines and the next save puts them back; files written by
    // earlier versions rely on this order.
    for (Index a = first; a != 0; a = net_.kan[a].tnextkante) {
        const kan& arc = net_.kan[a];
        std::string line = key + pad(net_.pla[arc.platzzeiger].name, 9);
        const float p[4] = {arc.parameter1, arc.parameter2, arc.parameter3, arc.parameter4};
        append_distribution(line, distribution_text(net_, arc.verteilung, p, 6, 7, a));
        const std::size_t kind = std::size_t(arc.kind());
        line += pad(net_.colname[arc.farbe + 1], 8) + " " + (kind < kinds.size() ? kinds[kind] : ' ') + " ";
        emit(line);
    }
}

void Writer::text(Index k) {
    const txt& t = net_.txt[k];
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < t.comment.size()) {
        const std::size_t end = t.comment.find('\r', start);
        lines.push_back(t.comment.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? t.comment.size() : end + 1;
    }
    if (lines.empty()) lines.emplace_back();
    std::string line = "c ";
    for (double v : {double(lines.size()), double(t.size), double(t.frametyp), t.framex, t.framey})
        line += xstr_full(v, 6, 6) + " ";
    position(line, t.x, t.y);
    emit(line);
    for (const std::string& l : lines) emit(l);
}

}  // namespace

std::string write_model(const Net& net) {
    Writer writer(net);
    return writer.run();
}

}  // namespace quorla
