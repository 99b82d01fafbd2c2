// The reachability search against a plain breadth-first search and a published count, and the
// classification report.
#include "analysis/reachability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "analysis/classify.h"
#include "analysis/report.h"
#include "netfixture.h"

namespace quorla::test {
namespace {

using Marking = std::vector<std::int64_t>;

/// The firing rule of an untimed net, written out plainly: input arcs in list order see what the
/// earlier ones left (test arcs see the place as it stands), output arcs test the room before any
/// token is taken, move arcs take or put what there is or what fits.
std::optional<Marking> fire(const Net& net, const Marking& m, Index t) {
    // Changes are gathered here and leave m untouched, so a later arc can still refuse the firing
    // by returning nullopt. An entry that does not exist yet reads as 0 through operator[].
    std::map<Index, std::int64_t> taken, put;
    for (Index a = net.tra[t].eingkante; a != 0; a = net.kan[a].tnextkante) {
        const kan& arc = net.kan[a];
        const std::int64_t w = std::llround(arc.parameter1);
        // A second arc from the same place sees less: with one token and two normal arcs of weight
        // 1, the first leaves 0 and the second fails on 1 > 0. Test arcs ignore taken, so their
        // place in the list does not matter.
        const std::int64_t avail =
            arc.is_test() ? m[arc.platzzeiger] : m[arc.platzzeiger] - taken[arc.platzzeiger];
        switch (arc.kind()) {
            case ArcKind::TestLess:
                if (!(avail <= w)) return std::nullopt;
                break;
            case ArcKind::TestEqual:
                if (avail != w) return std::nullopt;
                break;
            case ArcKind::TestGreater:
                if (!(avail >= w)) return std::nullopt;
                break;
            case ArcKind::Normal:
                if (w > avail) return std::nullopt;
                taken[arc.platzzeiger] += w;
                break;
            case ArcKind::Move:
                // A move arc never disables the transition: weight 2 at a place holding 1 token
                // takes that one, and at an empty place it takes nothing.
                taken[arc.platzzeiger] += std::min(w, avail);
                break;
        }
    }
    for (Index a = net.tra[t].ausgkante; a != 0; a = net.kan[a].tnextkante) {
        const kan& arc = net.kan[a];
        const std::int64_t w = std::llround(arc.parameter1);
        const std::int64_t kap = net.pla[arc.platzzeiger].kapazitaet;
        // Room is measured from m, without subtracting taken. A full place of capacity 1 that the
        // transition both empties and refills gives s = 1 + 1 = 2 > 1, so the transition is not
        // enabled.
        const std::int64_t held = m[arc.platzzeiger] + (arc.is_test() ? 0 : put[arc.platzzeiger]);
        const std::int64_t s = held + w;
        switch (arc.kind()) {
            // The output tests compare the room left, kap - held, with the weight: at most w here,
            // then exactly w, then at least w.
            case ArcKind::TestLess:
                if (!(kap <= s)) return std::nullopt;
                break;
            case ArcKind::TestEqual:
                if (kap != s) return std::nullopt;
                break;
            case ArcKind::TestGreater:
                if (!(kap >= s)) return std::nullopt;
                break;
            case ArcKind::Normal:
                if (kap < s) return std::nullopt;
                put[arc.platzzeiger] += w;
                break;
            case ArcKind::Move:
                // The lower bound matters when a place starts above its capacity: capacity 1 with
                // 3 tokens has room -2, and without the clamp the arc would take tokens away
                // instead of putting none.
                put[arc.platzzeiger] += std::clamp<std::int64_t>(kap - held, 0, w);
                break;
        }
    }
    // Reached only when no arc has refused. A place in both maps gets both changes, so taking 1
    // and putting 1 leaves it as it was.
    Marking next = m;
    for (auto [p, w] : taken) next[p] -= w;
    for (auto [p, w] : put) next[p] += w;
    return next;
}

// The reference result that the search must reproduce exactly, numbering included: nodes[0] is
// marking number 1, and edges lie grouped by source in the order the sources were expanded.
struct Graph {
    std::vector<Marking> nodes;                          // in the order found
    std::vector<std::tuple<Index, Index, Index>> edges;  // source, transition, target (from 1)
};

/// Breadth-first: successors in transition order, only the best priority among the enabled.
Graph bfs(const Net& net, const Marking& m0) {
    Graph g;
    // Maps a marking to its number. It decides whether a successor is new, so each marking is
    // stored and expanded once.
    std::map<Marking, Index> seen{{m0, 1}};
    g.nodes.push_back(m0);
    // nodes is also the work queue: it grows inside the loop and its size is read again on each
    // pass. The loop ends when the last marking found yields nothing new, which needs a finite set
    // of markings.
    for (std::size_t k = 0; k < g.nodes.size(); ++k) {
        const Marking m = g.nodes[k];
        std::vector<std::pair<Index, Marking>> enabled;
        // A smaller number is the better priority. The start value lies above the priorities 1 and
        // 2 used in these nets, so the first enabled transition replaces it.
        int best = 256;
        for (Index t = 1; t <= net.ntra(); ++t)
            if (auto next = fire(net, m, t)) {
                enabled.emplace_back(t, *next);
                best = std::min(best, int(net.tra[t].priority));
            }
        for (auto& [t, next] : enabled) {
            // A second pass is needed because the best priority is known only after all
            // transitions have been tried: with priorities 2 and 1 both enabled, the first one
            // found must still be dropped.
            if (net.tra[t].priority != best) continue;
            // The proposed number is used only if the marking is new; otherwise it->second is the
            // number it already has. Two transitions leading to the same marking therefore give
            // one node and two edges.
            auto [it, fresh] = seen.emplace(next, Index(g.nodes.size() + 1));
            if (fresh) g.nodes.push_back(next);
            g.edges.emplace_back(Index(k + 1), t, it->second);
        }
    }
    return g;
}

// Slot 0 stays unused so that a marking is indexed by place number. A place's clusters form a
// chain from anfmarkzeig through lastcluster, ended by 0, and its tokens are the sum of their
// sizes.
Marking initial_marking(const Net& net) {
    Marking m(net.npla() + 1, 0);
    for (Index c = 1; c <= net.naclu(); ++c) {
        for (Index p = 1; p <= net.npla(); ++p)
            for (Index s = net.pla[p].anfmarkzeig; s != 0; s = Index(net.clu[s].lastcluster))
                if (s == c) m[p] += net.clu[c].size;
    }
    return m;
}

// Must match the text the search stores in nod::mark character for character. The unused slot 0 is
// skipped, so {0, 1, 0} becomes "(1,0)".
std::string text_of(const Marking& m) {
    std::string s = "(";
    for (std::size_t p = 1; p < m.size(); ++p) {
        if (p > 1) s += ',';
        s += std::to_string(m[p]);
    }
    return s + ")";
}

// Limits large enough that the searches using them can finish. The snapshot budget defaults to 64
// MiB; a caller passes 0 to force the search to do without snapshots.
SearchLimits roomy(std::size_t snapshot_bytes = std::size_t(64) << 20) {
    return SearchLimits{100000, 100000, snapshot_bytes};
}

// The engine lives only for this call. The markings and edges stay behind in net.nod and net.gra,
// which is where callers read them.
SearchResult run_search(Net& net, SearchLimits limits = roomy()) {
    Engine engine(net);
    SilentControl control;
    return search(engine, net, limits, control);
}

/// A random untimed net: capacities 1 to 4, priorities 1 and 2, every arc kind, weights 0 to 2.
/// Every transition takes from and puts into some place, so that tokens go round.
std::string random_net(std::mt19937& rng) {
    // Both bounds are inclusive. Each call advances the shared generator, so adding or moving a
    // draw changes all the nets that follow.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int np = pick(3, 7), nt = pick(2, 7);
    std::string text;
    for (int p = 1; p <= np; ++p) {
        const int cap = pick(1, 4);
        text += "p p" + std::to_string(p) + " " + std::to_string(cap) + " r\n";
        const int tokens = pick(0, 2);
        if (tokens > 0) text += "m 1 " + std::to_string(tokens) + "\n";
    }
    auto arc = [&](char key, char kind) {
        // Draws 0 to 4 give weight 1 and a draw of 5 gives 5 - 3 = 2, so one arc in six has weight
        // 2 on average.
        const int w = pick(0, 5);  // mostly 1
        return std::string(1, key) + " p" + std::to_string(pick(1, np)) + " k(" +
               std::to_string(w < 4 ? 1 : w - 3) + ") 1 " + kind + "\n";
    };
    const char kinds[] = "<=>-*";
    for (int t = 1; t <= nt; ++t) {
        // About a quarter of the transitions get priority 2, so the rule that only the best
        // priority fires is exercised too.
        text += "t t" + std::to_string(t) + " k(0) " + std::to_string(pick(1, 4) == 1 ? 2 : 1) + "\n";
        // Key 'v' makes an input arc and 'z' an output arc. This guaranteed pair is normal or
        // move, never a test arc, since a test arc moves no tokens.
        text += arc('v', pick(0, 3) == 0 ? '*' : '-');
        text += arc('z', pick(0, 3) == 0 ? '*' : '-');
        for (int a = pick(0, 2); a > 0; --a) text += arc(pick(0, 1) ? 'v' : 'z', kinds[pick(0, 4)]);
    }
    return text;
}

// Checks numbering and order, not just equal sets. A failed ASSERT leaves only this helper, so the
// caller goes on with its next net; the sizes are compared first because the loops below index by
// them.
void expect_same_as_bfs(const std::string& text, std::size_t snapshot_bytes) {
    Net net = load_net(text);
    ASSERT_TRUE(classify(net).searchable()) << text;
    const Graph g = bfs(net, initial_marking(net));
    const SearchResult r = run_search(net, roomy(snapshot_bytes));
    ASSERT_EQ(r.end, SearchEnd::Complete);
    // Slot 0 of nod and gra is unused, hence the - 1 here and the + 1 when an element is compared.
    ASSERT_EQ(net.nod.size() - 1, g.nodes.size()) << text;
    for (std::size_t k = 0; k < g.nodes.size(); ++k)
        ASSERT_EQ(net.nod[k + 1].mark, text_of(g.nodes[k])) << text;
    ASSERT_EQ(net.ngra(), g.edges.size()) << text;
    for (std::size_t e = 0; e < g.edges.size(); ++e) {
        const gra& found = net.gra[e + 1];
        ASSERT_EQ(std::make_tuple(found.prenode, found.tra, found.postnode), g.edges[e]) << text;
    }
    for (std::size_t k = 0; k < g.nodes.size(); ++k) {
        // A marking is dead when no edge starts from it. Edge sources count from 1 and k from 0.
        const bool dead = std::none_of(g.edges.begin(), g.edges.end(),
                                       [&](const auto& e) { return std::get<0>(e) == k + 1; });
        ASSERT_EQ(net.nod[k + 1].eos, dead) << text;
    }
}

TEST(Reachability, RandomNetsAgreeWithAPlainBreadthFirstSearch) {
    // The fixed seed makes a failure repeatable, and the failing net is printed with the message.
    // Another standard library may draw other nets, since distributions are not specified bit for
    // bit.
    std::mt19937 rng(8);
    for (int i = 0; i < 300; ++i) {
        const std::string text = random_net(rng);
        expect_same_as_bfs(text, std::size_t(64) << 20);  // from snapshots
        expect_same_as_bfs(text, 0);                      // by replaying every path
    }
}

/// Five philosophers; each takes either fork first.
std::string philosophers() {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        text += "p think" + n + " 1 r\nm 1 1\np hasl" + n + " 1 r\np hasr" + n + " 1 r\np eat" + n +
                " 1 r\np fork" + n + " 1 r\nm 1 1\n";
    }
    for (int i = 0; i < 5; ++i) {
        // The right fork of philosopher i is fork i + 1, wrapping round so that philosopher 4
        // shares fork 0 with philosopher 0.
        const std::string n = std::to_string(i), r = std::to_string((i + 1) % 5);
        auto arc = [](char key, const std::string& place) {
            return std::string(1, key) + " " + place + " k(1) 1\n";
        };
        text += "t tl" + n + " k(0)\n" + arc('v', "think" + n) + arc('v', "fork" + n) + arc('z', "hasl" + n);
        text += "t tr" + n + " k(0)\n" + arc('v', "think" + n) + arc('v', "fork" + r) + arc('z', "hasr" + n);
        text += "t el" + n + " k(0)\n" + arc('v', "hasl" + n) + arc('v', "fork" + r) + arc('z', "eat" + n);
        text += "t er" + n + " k(0)\n" + arc('v', "hasr" + n) + arc('v', "fork" + n) + arc('z', "eat" + n);
        text += "t rel" + n + " k(0)\n" + arc('v', "eat" + n) + arc('z', "think" + n) + arc('z', "fork" + n) +
                arc('z', "fork" + r);
    }
    return text;
}

// Each fork is free, held by its left-hand user or held by its right-hand user, which gives 3^5 =
// 243 markings. A fork is free in 81 of them and two philosophers can take it: 5 * 81 * 2 = 810
// edges. Each philosopher eats in 27 markings and can then release: 5 * 27 = 135, together 945.
// The dead markings are all holding left and all holding right.
TEST(Reachability, FivePhilosophersHave243MarkingsAnd945EdgesAndTwoDeadOnes) {
    Net net = load_net(philosophers());
    ASSERT_EQ(net.npla(), 25u);
    ASSERT_EQ(net.ntra(), 25u);
    net.settle = 40;
    const SearchResult r = run_search(net);
    EXPECT_EQ(r.end, SearchEnd::Complete);
    EXPECT_EQ(net.nod.size() - 1, 243u);
    EXPECT_EQ(net.ngra(), 945u);
    EXPECT_EQ(std::count_if(net.nod.begin() + 1, net.nod.end(), [](const nod& n) { return n.eos; }), 2);
    EXPECT_EQ(net.settle, 40);  // the search starts from the initial marking and leaves the setting
}

// A net that is not searchable reaches the report with an empty result, which is how the notices
// for unsolvable nets are tested.
std::vector<std::string> report_of(Net& net, SearchLimits limits = roomy()) {
    const NetClass cls = classify(net);
    std::optional<SearchResult> r;
    if (cls.searchable()) r = run_search(net, limits);
    return analysis_report(net, cls, r);
}

// Compares whole lines, so the column padding in the expected strings counts.
bool has(const std::vector<std::string>& lines, const std::string& s) {
    return std::find(lines.begin(), lines.end(), s) != lines.end();
}

// The example shipped beside the programs is the same net, written so that it is searchable.
TEST(Report, TheExampleOfFivePhilosophersIsSearched) {
    // Opened in binary mode so that the reader gets the line ends as they are stored.
    // QUORLA_EXAMPLES_DIR must be a string literal, since it is joined to the file name at compile
    // time.
    std::ifstream f(QUORLA_EXAMPLES_DIR "/philosophers.pel", std::ios::binary);
    ASSERT_TRUE(f);
    Net net = load_net(std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()));
    const std::vector<std::string> lines = report_of(net);
    EXPECT_TRUE(has(lines, "Reachability List:         243"));
    EXPECT_TRUE(has(lines, "Reachability Graph:        945"));
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(" lock"); }),
        2);
}

TEST(Report, SmallNetsListGraphAndLimits) {
    Net cycle = load_net(
        "p p1 1 r\nm 1 1\np p2 1 r\nt t1 k(0)\nv p1 k(1) 1\nz p2 k(1) 1\nt t2 k(0)\nv p2 k(1) 1\nz p1 k(1) "
        "1\n");
    const auto lines = report_of(cycle);
    for (const char* s :
         {"m1   = (1,0)", "m2   = (0,1)", "m1   -> t1       -> m2  ", "m2   -> t2       -> m1  ",
          "Limited Net:               yes (1=save)", "Reachability List:         2", "marking(p1,p2)",
          "p1                         yes (1=save)"})
        EXPECT_TRUE(has(lines, s)) << s;

    // Without a transition back to p1 the second marking has no successor, so its line carries the
    // lock mark.
    Net chain = load_net("p p1 1 r\nm 1 1\np p2 1 r\nt t1 k(0)\nv p1 k(1) 1\nz p2 k(1) 1\n");
    EXPECT_TRUE(has(report_of(chain), "m2   = (0,1) lock"));

    // A start marking above the capacity: the limit says so.
    Net over = load_net("p a 1 r\nm 1 3\nt t1 k(0)\nv a k(1) 1\n");
    const auto limits = report_of(over);
    EXPECT_TRUE(has(limits, "Limited Net:               yes (3)"));
    EXPECT_TRUE(has(limits, "a                          yes (3->oversized)"));
    // Three tokens leave one at a time, 3, 2, 1, 0, so the empty marking is the fourth and the
    // dead one.
    EXPECT_TRUE(has(limits, "m4   = (0) lock"));

    // The place type f instead of r makes this a queueing net, so no search runs and the notice
    // stands in three places of the report.
    Net fifo = load_net("p q 1 f\nm 1 1\nt t1 k(0)\nv q k(1) 1\n");
    const auto queueing = report_of(fifo);
    EXPECT_TRUE(has(queueing, "Queueing Net:              yes"));
    EXPECT_EQ(std::count(queueing.begin(), queueing.end(), "no solution for queueing, timed,"), 3);
    EXPECT_TRUE(has(queueing, "Export WinPetri:           no"));
    EXPECT_TRUE(has(queueing, "nets, test, move and multiple"));
}

TEST(Report, ClassificationFlags) {
    struct Case {
        const char* text;
        const char* line;
    };
    // Several cases come in pairs that differ in one detail. With '<' and weight 0 the arc asks
    // for an empty place and counts as an inhibitor arc; with weight 1 it is another test arc, and
    // the WinPetri export is refused.
    const Case cases[] = {
        {"p a 1 r\nt t k(2)\nv a k(1) 1\n", "Timed Net:                 yes"},
        {"p a 1 r\nt t k(0)\nv a k(1) 1\n", "Timed Net:                 no"},
        {"p a 1 r\nt t k(0)\nv a k(0) 1 <\n", "inhibitor arcs:            yes"},
        {"p a 1 r\nt t k(0)\nv a k(0) 1 <\n", "Export WinPetri:           yes"},
        {"p a 1 r\nt t k(0)\nv a k(1) 1 <\n", "other test arcs:           yes"},
        {"p a 1 r\nt t k(0)\nv a k(1) 1 <\n", "Export WinPetri:           no"},
        {"p a 1 r\nt t k(0)\nv a k(1) 1\nz a k(1) 1\n", "antiparallel arcs:         yes"},
        {"p a 1 r\nt t k(0)\nv a k(1) 1\nv a k(1) 1\n", "parallel arcs:             yes"},
        {"p a 1 r\np b 1 r\nt t k(0)\nv a k(1) 1\n", "arcless places:            yes"},
        {"p a 1 r\nt t k(0)\nz a k(0) 1\n", "0-weight standard arcs:    yes"},
        {"p a 1 r\nt t k(0)\nz a k(1) 1 *\n", "move arcs:                 yes (weak firing rule)"},
        {"p a 3 r\nt t k(0)\nv a k(1) 1\n", "place capacities:          yes"},
        {"p a 1 r\nt t k(0) 2\nv a k(1) 1\n", "transition priorities:     yes"},
    };
    for (const Case& c : cases) {
        Net net = load_net(c.text);
        EXPECT_TRUE(has(report_of(net), c.line)) << c.text << c.line;
    }
}

TEST(Report, LongMarkingsWrapAndAreComparedWhole) {
    // 60 places named with 8 characters: the header and every node line wrap; two markings that
    // differ only in the last place are two nodes.
    std::string text;
    // The zero padding gives each name exactly 8 characters, place01 to place60.
    for (int p = 1; p <= 60; ++p)
        text += "p place" + std::string(p < 10 ? "0" : "") + std::to_string(p) + " 1 r\n";
    // The m line belongs to the place declared last, so place60 holds the only token. A comparison
    // that stopped after the first printed line would take the two markings for one.
    text += "m 1 1\nt t1 k(0)\nv place60 k(1) 1\n";
    Net net = load_net(text);
    const auto lines = report_of(net);
    ASSERT_EQ(net.nod.size() - 1, 2u);
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& s) { return s.rfind("marking(", 0) == 0; });
    ASSERT_NE(header, lines.end());
    EXPECT_LE(header->size(), 80u);
    // Continuation lines are indented by 8 blanks, the length of "marking(", so that the names
    // line up.
    EXPECT_EQ((header + 1)->substr(0, 8), std::string(8, ' '));
    for (const std::string& s : lines) EXPECT_LE(s.size(), 80u);
}

TEST(Report, FullArraysStopTheSearchAndClaimOnlyWhatIsKnown) {
    // A counter that grows to 2000: far more markings than the arrays hold.
    Net net = load_net("p n 2000 r\nt up k(0)\nz n k(1) 1\n");
    // 1001 slots less the unused slot 0 hold 1000 markings, from m1 = (0) to m1000 = (999).
    SearchLimits limits{1001, 100000, std::size_t(64) << 20};
    const auto lines = report_of(net, limits);
    EXPECT_EQ(net.nod.size() - 1, 1000u);
    EXPECT_TRUE(has(lines, "m1000 = (999)"));  // no lock: it was never expanded
    EXPECT_TRUE(has(lines, "m999 -> up       -> m1000"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "incomplete: search stopped"), 2);
    // The count was still rising when the search stopped, so 999 is only the largest value seen
    // and must not be reported as a limit of the net or of the place.
    EXPECT_TRUE(has(lines, "Limited Net:               unknown"));
    EXPECT_FALSE(has(lines, "n                          yes (999)"));
    for (const std::string& s : lines) EXPECT_EQ(s.find(" lock"), std::string::npos) << s;
}

TEST(Reachability, ABreakStopsTheSearch) {
    Net net = load_net(philosophers());
    Engine engine(net);
    // Breaks at the tenth question, well before the 243 markings of this net are all found.
    CountingControl stop(10);
    EXPECT_EQ(search(engine, net, roomy(), stop).end, SearchEnd::Broken);
}

/// The transitions that 40 steps of a run from the seed fire.
std::vector<Index> fired(Engine& engine) {
    // Seeding and restarting before each run makes two runs comparable: a different firing order
    // can then only come from state left in the engine or the net.
    engine.rng.startseed = 5;
    initrnd(engine.rng);
    engine.initsim(false);
    std::vector<Index> order;
    for (int step = 0; step < 40 && engine.eos == RunEnd::Running; ++step) {
        engine.timestep(true);
        order.push_back(engine.transnr);
    }
    return order;
}

TEST(Reachability, RunsAfterASearchResolveConflictsAsBefore) {
    // Two transitions compete for one token and give it back: a run draws which one fires.
    const std::string text =
        "p a 1 f x1 y1\r\nm 0 1\r\nt t1 k(1) x2 y1\r\nv a k(1) 0\r\nz a k(1) 0\r\n"
        "t t2 k(1) x2 y2\r\nv a k(1) 0\r\nz a k(1) 0\r\n";
    // The baseline comes from a net and engine that never searched; the second pair reads the same
    // text but searches before its run.
    Net fresh = load_net(text);
    Engine plain(fresh);
    const std::vector<Index> before = fired(plain);
    Net net = load_net(text);
    Engine engine(net);
    SilentControl control;
    ASSERT_EQ(search(engine, net, roomy(), control).end, SearchEnd::Complete);
    EXPECT_FALSE(engine.anac);
    EXPECT_EQ(fired(engine), before);
    Net large = load_net(philosophers());
    Engine broken(large);
    CountingControl stop(10);
    EXPECT_EQ(search(broken, large, roomy(), stop).end, SearchEnd::Broken);
    // The flag must be cleared on the broken exit as well as after a complete search.
    EXPECT_FALSE(broken.anac);
}

}  // namespace
}  // namespace quorla::test
