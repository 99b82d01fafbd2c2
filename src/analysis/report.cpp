/*
 * Builds the analysis report of a net as a list of text lines. Each section function appends to
 * one shared Report collector, and analysis_report calls them in printing order and hands the
 * finished list over. The classification flags arrive ready-made and are only printed or combined
 * here. The reachability sections draw on two sources that must belong together: the nodes and
 * edges the search left in the net, and the SearchResult that tells how far they can be relied on.
 */
#include "analysis/report.h"

#include <algorithm>

#include "base/numtext.h"

namespace quorla {

namespace {

const char* const kRule = "==============================";
const char* const kDash = "------------------------------";
constexpr std::size_t kLabelWidth = 27;
constexpr std::size_t kLineWidth = 80;
const std::string kContinuation(8, ' ');
/// A limit this high stands for an unbounded place.
constexpr std::uint32_t kUnbounded = 65535;

// Pads or cuts to exactly n characters, so that columns line up. A longer text loses its end,
// which also applies to place and transition names.
std::string fit(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

/// "m" and a node number padded to at least 3 characters, never cut.
std::string node_name(Index v) {
    std::string s(1, 'm');
    s += std::to_string(v);
    if (s.size() < 4) s.resize(4, ' ');
    return s;
}

std::string num(std::int64_t v) { return xstr(double(v), 6, 3); }

// Collects the lines in order. Text built up through wrap is not in the list until the caller
// passes the remainder to line.
class Report {
  public:
    void line(std::string s = "") { lines_.push_back(std::move(s)); }
    void item(const char* label, const std::string& value) { line(fit(label, kLabelWidth) + value); }
    // The text for "no" can carry a remark; such texts put two blanks after "no" so that the
    // bracket stands under the one in "yes (".
    void yesno(const char* label, bool b, const char* no = "no") { item(label, b ? "yes" : no); }
    void heading(const char* title) {
        line(title);
        line(kRule);
        line();
    }
    /// Adds a piece to a line that wraps before 80 characters onto lines that start with 8 blanks.
    void wrap(std::string& current, const std::string& piece) {
        // A line may be exactly 80 long: 77 characters and a piece of 3 stay together, 78 and 3
        // break. Pieces are never split, so one longer than 72 overruns even a continuation line.
        if (current.size() + piece.size() > kLineWidth) {
            line(current);
            current = kContinuation;
        }
        current += piece;
    }
    // Moves the lines out, so it has to be the last call on the report.
    std::vector<std::string> take() { return std::move(lines_); }

  private:
    std::vector<std::string> lines_;
};

void net_size(Report& r, const Net& net) {
    r.heading("Net Size");
    r.item("Places:", num(net.npla()));
    r.item("Transitions:", num(net.ntra()));
    r.item("Arcs:", num(net.nkan()));
    r.line();
}

void net_type(Report& r, const NetClass& c) {
    r.heading("Net Type Classification");
    r.yesno("Queueing Net:", c.queueing);
    r.line();
    r.yesno("Colored Net:", c.colored);
    r.line();
    r.yesno("Timed Net:", c.timed);
    r.line();
    r.yesno("Stochastic Net:", c.stochastic());
    r.line(kDash);
    r.yesno("stochastic weights:", c.stoch_weights);
    r.yesno("stochastic times:", c.stoch_times);
    r.line();
    r.yesno("Capacity Net:", c.capacity());
    r.line(kDash);
    r.yesno("place capacities:", c.capacities);
    r.yesno("arc weights:", c.weights, "no  (ordinary net)");
    r.line();
    r.yesno("Priority Net:", c.priority());
    r.line(kDash);
    r.yesno("transition priorities:", c.priorities);
    r.yesno("transition probabilities:", c.probabilities);
    r.line();
}

void net_structure(Report& r, const NetClass& c) {
    r.yesno("Enhanced Arcs:", c.enhanced_arcs());
    r.line(kDash);
    r.yesno("inhibitor arcs:", c.inhibitor);
    r.yesno("other test arcs:", c.other_tests);
    r.item("move arcs:", c.move ? "yes (weak firing rule)" : "no  (strong firing rule)");
    r.line();
    r.yesno("Enhanced Structures:", c.enhanced_structures());
    r.line(kDash);
    r.yesno("pre-arcless places:", c.pre_arcless_places);
    r.yesno("post-arcless places:", c.post_arcless_places);
    r.yesno("pre-arcless transitions:", c.pre_arcless_transitions);
    r.yesno("post-arcless transitions:", c.post_arcless_transitions);
    r.yesno("parallel arcs:", c.parallel);
    r.yesno("antiparallel arcs:", c.antiparallel, "no  (cycle free)");
    r.line();
    // This heading also covers the reachability and export sections, which is why they have to be
    // written after this function.
    r.heading("Net Analysis");
    r.yesno("Dead Structures:", c.dead_structures());
    r.line(kDash);
    r.yesno("arcless places:", c.arcless_places);
    r.yesno("arcless transitions:", c.arcless_transitions);
    r.yesno("0-weight standard arcs:", c.zero_standard);
    r.yesno("0-weight move arcs:", c.zero_move);
    r.line();
}

void no_solution(Report& r) {
    r.line(kDash);
    r.line("no solution for queueing, timed,");
    r.line("stochastic and colored nets");
}

// A full array and a user break give the same line; the report doesn't tell them apart.
void incomplete(Report& r, const SearchResult& s) {
    if (s.end != SearchEnd::Complete) r.line("incomplete: search stopped");
}

void marking_header(Report& r, const Net& net) {
    std::string current = "marking(";
    for (Index p = 1; p <= net.npla(); ++p) {
        const bool last = p == net.npla();
        const std::string piece = net.pla[p].name + (last ? ")" : ",");
        if (current.size() + net.pla[p].name.size() + 1 > kLineWidth) {
            r.line(current);
            current = kContinuation;
        }
        current += piece;
    }
    // The closing bracket normally comes with the last place's name; without places the loop adds
    // none.
    if (net.npla() == 0) current += ')';
    r.line(current);
}

void node_line(Report& r, const nod& node, Index k, bool lock) {
    std::string current = node_name(k);
    current += " = ";
    const std::string& mark = node.mark;
    // Cuts the marking after each comma, so "(1,0,2)" gives "(1,", "0," and "2)", and a line break
    // never falls inside a number.
    for (std::size_t start = 0; start < mark.size();) {
        const std::size_t comma = mark.find(',', start);
        const std::size_t end = comma == std::string::npos ? mark.size() : comma + 1;
        std::string piece = mark.substr(start, end - start);
        // Joined to the last piece before wrapping, so the word stays on the same line as the
        // closing bracket.
        if (end == mark.size() && lock) piece += " lock";
        r.wrap(current, piece);
        start = end;
    }
    r.line(current);
}

void reachability_list(Report& r, const Net& net, const SearchResult& s) {
    const Index n = Index(net.nod.size() - 1);
    r.item("Reachability List:", num(n));
    r.line(kDash);
    incomplete(r, s);
    marking_header(r, net);
    r.line();
    // The search creates nodes with eos set and clears it at their first outgoing edge. A node
    // beyond s.expanded may still have it set merely because its firings were not all tried, so
    // only expanded nodes are reported as locked. Node 0 is the root record and is not listed.
    for (Index k = 1; k <= n; ++k) node_line(r, net.nod[k], k, net.nod[k].eos && k <= s.expanded);
}

void reachability_graph(Report& r, const Net& net, const SearchResult& s) {
    r.item("Reachability Graph:", num(net.ngra()));
    r.line(kDash);
    incomplete(r, s);
    for (Index g = 1; g <= net.ngra(); ++g) {
        const quorla::gra& e = net.gra[g];
        std::string text = node_name(e.prenode);
        text += " -> ";
        text += fit(net.tra[e.tra].name, 8);
        text += " -> ";
        text += node_name(e.postnode);
        r.line(std::move(text));
    }
}

// Judges the whole net by its largest place limit. The unbounded test comes first, since such a
// limit would otherwise be printed as a plain number.
std::string summary(std::uint32_t l) {
    if (l >= kUnbounded) return "no";
    if (l == 1) return "yes (1=save)";
    if (l == 0) return "yes (0=dead)";
    return "yes (" + num(l) + ")";
}

std::string place_limit(std::uint32_t l, std::uint32_t capacity) {
    std::string s;
    if (l >= kUnbounded)
        s = "no  (oo";
    else if (l == 1)
        s = "yes (1=save";
    else if (l == 0)
        s = "yes (0=dead";
    else
        s = "yes (" + num(l);
    // The branches above leave the bracket open and it is closed here. A limit of 1 with capacity
    // 1 gives "yes (1=save)", with capacity 0 "yes (1=save->oversized)".
    return s + (l > 0 && l > capacity ? "->oversized)" : ")");
}

void limited_net(Report& r, const Net& net, const SearchResult& s) {
    // After a stopped search the limits cover just the markings found, and a later one could be
    // higher, so no verdict is given.
    if (s.end != SearchEnd::Complete) {
        r.item("Limited Net:", "unknown");
        r.line(kDash);
        return;
    }
    // Stays 0 for a net without places, which is then summarised as "yes (0=dead)".
    std::uint32_t largest = 0;
    for (Index p = 1; p <= net.npla(); ++p) largest = std::max(largest, s.limit[p]);
    r.item("Limited Net:", summary(largest));
    r.line(kDash);
    for (Index p = 1; p <= net.npla(); ++p)
        r.line(fit(net.pla[p].name, kLabelWidth) + place_limit(s.limit[p], net.pla[p].kapazitaet));
}

// Without a search result all three titles still appear, each with the no-solution text, so the
// report keeps its layout.
void reachability(Report& r, const Net& net, const std::optional<SearchResult>& s) {
    if (!s) {
        r.item("Reachability List:", "");
        no_solution(r);
        r.line();
        r.item("Reachability Graph:", "");
        no_solution(r);
        r.line();
        r.item("Limited Net:", "");
        no_solution(r);
        r.line();
        return;
    }
    reachability_list(r, net, *s);
    r.line();
    reachability_graph(r, net, *s);
    r.line();
    limited_net(r, net, *s);
    r.line();
}

void exports(Report& r, const NetClass& c) {
    // Tests the arc kinds one by one instead of using enhanced_arcs(), because inhibitor arcs are
    // not a reason for refusal here. The second export below does use enhanced_arcs(), but accepts
    // priorities and parallel arcs.
    const bool winpetri_no = c.queueing || c.colored || c.timed || c.stochastic() || c.priority() ||
                             c.other_tests || c.move || c.parallel || c.antiparallel;
    r.yesno("Export WinPetri:", !winpetri_no);
    r.line(kDash);
    if (winpetri_no) {
        r.line("incorrect for queueing, timed,");
        r.line("stochastic, colored, priority");
        r.line("nets, test, move and multiple");
        r.line("arcs");
    }
    r.line();
    const bool ina_no = c.queueing || c.colored || c.timed || c.stochastic() || c.enhanced_arcs();
    r.yesno("Export INA:", !ina_no);
    r.line(kDash);
    if (ina_no) {
        r.line("incorrect for queueing, timed,");
        r.line("stochastic, colored nets and");
        r.line("enhanced arcs");
    }
    r.line();
}

}  // namespace

// When a search is given, net must still hold the nod and gra arrays that search filled, and the
// same places: the result itself carries only the end state, the expanded count and the limits
// indexed by place.
std::vector<std::string> analysis_report(const Net& net, const NetClass& cls,
                                         const std::optional<SearchResult>& search) {
    Report r;
    net_size(r, net);
    net_type(r, cls);
    net_structure(r, cls);
    reachability(r, net, search);
    exports(r, cls);
    return r.take();
}

}  // namespace quorla
