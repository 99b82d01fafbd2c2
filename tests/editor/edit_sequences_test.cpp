// Random sequences of what a user does in the editor, run through the editor's own loop: clicks,
// drags, mode keys, deletions, runs and placing, also on the grid's borders and on elements that
// share a cell. After every action the net must be whole, and at the end it must save and read back
// the same.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "editor/editor_fixture.h"
#include "net/edits.h"
#include "net/modelreader.h"
#include "net/modelwriter.h"

namespace quorla {
namespace {

/// What is wrong with the net and the editor's references into it; empty when all is sound.
std::string faults(const Net& net, const Engine& engine, const EditorState& ed) {
    std::ostringstream out;
    std::map<Index, int> on_place, on_transition;
    for (Index p = 1; p <= net.npla(); ++p)
        for (Index head : {net.pla[p].eingkante, net.pla[p].ausgkante})
            for (Index a = head; a != 0 && on_place[a] < 2; a = net.kan[a].pnextkante) {
                if (a > net.nkan()) {
                    out << "place " << p << " lists arc " << a << "; ";
                    break;
                }
                if (net.kan[a].platzzeiger != p) out << "arc " << a << " on the list of place " << p << "; ";
                ++on_place[a];
            }
    for (Index t = 1; t <= net.ntra(); ++t)
        for (Index head : {net.tra[t].eingkante, net.tra[t].ausgkante})
            for (Index a = head; a != 0 && on_transition[a] < 2; a = net.kan[a].tnextkante) {
                if (a > net.nkan()) {
                    out << "transition " << t << " lists arc " << a << "; ";
                    break;
                }
                if (net.kan[a].transzeiger != t)
                    out << "arc " << a << " on the list of transition " << t << "; ";
                ++on_transition[a];
            }
    for (Index a = 1; a <= net.nkan(); ++a) {
        const kan& k = net.kan[a];
        if (k.platzzeiger < 1 || k.platzzeiger > net.npla() || k.transzeiger < 1 ||
            k.transzeiger > net.ntra())
            out << "arc " << a << " between missing elements; ";
        if (on_place[a] != 1 || on_transition[a] != 1) out << "arc " << a << " not on its two lists; ";
    }
    const auto position = [&](const char* what, Index n, int x, int y) {
        if ((x == 0) != (y == 0) || x > kGridCells || y > kGridCells)
            out << what << ' ' << n << " at (" << x << ", " << y << "); ";
    };
    for (Index p = 1; p <= net.npla(); ++p) position("place", p, net.pla[p].x, net.pla[p].y);
    for (Index t = 1; t <= net.ntra(); ++t) position("transition", t, net.tra[t].x, net.tra[t].y);
    for (Index t = 1; t <= net.ntxt(); ++t) position("text", t, net.txt[t].x, net.txt[t].y);
    Index placed_p = 0, placed_t = 0;
    for (Index p = 1; p <= net.npla(); ++p) placed_p += net.pla[p].x != 0;
    for (Index t = 1; t <= net.ntra(); ++t) placed_t += net.tra[t].x != 0;
    if (placed_p != net.netnpla || placed_t != net.netntra) out << "placed counts wrong; ";
    for (Index s = 1; s <= net.naclu(); ++s)
        if (net.clu[s].lastcluster < 0 || Index(net.clu[s].lastcluster) > net.naclu())
            out << "start cluster " << s << " links out; ";
    // The run: each queue holds its marking, each reservation is what firing transitions announced.
    std::vector<std::uint64_t> reserved(net.npla() + 1, 0);
    for (Index t = 1; t <= net.ntra(); ++t)
        if (net.tra[t].aktiv)
            for (Index a = net.tra[t].ausgkante; a != 0 && a <= net.nkan(); a = net.kan[a].tnextkante)
                if (net.kan[a].platzzeiger <= net.npla())
                    reserved[net.kan[a].platzzeiger] += net.kan[a].gewicht;
    for (Index p = 1; p <= net.npla(); ++p) {
        const pla& place = net.pla[p];
        if (place.reserviert != reserved[p]) out << "place " << p << " reserves " << place.reserviert << "; ";
        if (place.markierung == 0) continue;
        std::uint64_t sum = 0;
        std::int64_t c = place.markzeigbot;
        for (int guard = 0; c > 0 && Index(c) <= engine.nclu() && guard < 100000; ++guard) {
            sum += engine.working_cluster(Index(c)).size;
            c = engine.working_cluster(Index(c)).nextcluster;
        }
        if (c != -std::int64_t(p) || sum != place.markierung) out << "queue of place " << p << " broken; ";
    }
    // The selection names elements that exist.
    const auto valid = [&](Selection kind, Index n) {
        switch (kind) {
            case Selection::Place:
                return n >= 1 && n <= net.npla();
            case Selection::Transition:
                return n >= 1 && n <= net.ntra();
            case Selection::InputArc:
            case Selection::OutputArc:
                return n >= 1 && n <= net.nkan() && net.kan[n].output() == (kind == Selection::OutputArc);
            case Selection::Text:
                return n >= 1 && n <= net.ntxt();
            default:
                return true;
        }
    };
    if (!valid(ed.movetyp, ed.movepos)) out << "selection " << int(ed.movetyp) << '/' << ed.movepos << "; ";
    if (!valid(ed.oldmovetyp, ed.oldmovepos))
        out << "previous selection " << int(ed.oldmovetyp) << '/' << ed.oldmovepos << "; ";
    return out.str();
}

Net read_back(const std::string& text) {
    Net net;
    const auto error = read_model(text, net, [](std::string_view) { return std::nullopt; });
    EXPECT_FALSE(error) << "line " << (error ? error->line : 0) << "\n" << text;
    recount_placed(net);
    return net;
}

struct EditSequences : EditorTest, ::testing::WithParamInterface<int> {
    std::mt19937 gen{std::uint32_t(GetParam())};
    std::string log;  // the actions so far, for the failure message

    int pick(int n) { return int(gen() % std::uint32_t(n)); }
    /// A pixel of the net area: a cell centre, or anywhere up to and on its borders. Not where a
    /// property window may stand: a click there edits the element's properties.
    static bool under_window(Point p) { return (p.x >= 532 && p.y >= 194) || (p.x >= 100 && p.y >= 360); }
    Point somewhere() {
        for (;;) {
            const Point p = pick(3) != 0
                                ? cell(view.dfx + 1 + pick(view.scrfx), view.dfy + 1 + pick(view.scrfy))
                                : Point{view.xpix1 + pick(view.xpix2 - view.xpix1 + 1),
                                        view.ypix1 + pick(view.ypix2 - view.ypix1 + 1)};
            if (!under_window(p)) return p;
        }
    }
    /// The screen point of a random existing element of a kind (0 any, 1 place, 2 transition), so
    /// that drags start and end on elements often.
    Point element(int kind = 0) {
        std::vector<std::pair<int, int>> cells;
        if (kind != 2)
            for (Index p = 1; p <= net.npla(); ++p) cells.emplace_back(net.pla[p].x, net.pla[p].y);
        if (kind != 1)
            for (Index t = 1; t <= net.ntra(); ++t) cells.emplace_back(net.tra[t].x, net.tra[t].y);
        if (kind == 0)
            for (Index t = 1; t <= net.ntxt(); ++t) cells.emplace_back(net.txt[t].x, net.txt[t].y);
        if (cells.empty()) return somewhere();
        const auto [x, y] = cells[std::size_t(pick(int(cells.size())))];
        if (!view.visible(x, y) || under_window(cell(x, y))) return somewhere();
        return cell(x, y);
    }
    Point either() { return pick(2) ? element() : somewhere(); }

    /// One action, then a check of the whole net when the editor has handled it.
    void act() {
        std::ostringstream what;
        switch (pick(14)) {
            case 0:
            case 1: {
                const char mode = "eptamc"[pick(6)];
                host.type(std::string(1, mode));
                what << "mode " << mode;
                break;
            }
            case 2:
            case 3: {
                const Point p = either();
                host.click(p.x, p.y);
                what << "click " << p.x << ',' << p.y;
                break;
            }
            case 4:
            case 5:
            case 6: {
                const Point a = either(), b = either();
                host.drag(a.x, a.y, b.x, b.y);
                what << "drag " << a.x << ',' << a.y << " to " << b.x << ',' << b.y;
                break;
            }
            case 7:
                host.key(Key::Del);
                what << "Del";
                break;
            case 8: {
                const char run = "rvs"[pick(3)];
                host.type(std::string(1, run));
                what << "run " << run;
                break;
            }
            case 9: {
                const char scroll = "+-73"[pick(4)];
                host.type(std::string(1, scroll));
                what << "view " << scroll;
                break;
            }
            case 10: {
                const Point p = either();
                host.move(p.x, p.y);
                host.key(Key::Enter);
                what << "Enter at " << p.x << ',' << p.y;
                break;
            }
            case 11:
            case 12: {
                // An arc by one drag from a place to a transition or back, or a token.
                const bool output = pick(2);
                const Point a = element(output ? 2 : 1), b = element(output ? 1 : 2);
                const char mode = pick(3) ? 'a' : 'm';
                host.type(std::string(1, mode));
                host.drag(a.x, a.y, b.x, b.y);
                what << mode << " drag " << a.x << ',' << a.y << " to " << b.x << ',' << b.y;
                break;
            }
            default: {
                // Placing of what has no position: the dialog's Place button by its hot letter.
                host.key(18);
                host.type("P");
                what << "placing";
                break;
            }
        }
        log += what.str() + "\n";
        host.then([this] {
            const std::string f = faults(net, engine, ed);
            if (!f.empty()) ADD_FAILURE() << f << "after:\n" << log;
        });
    }
};

TEST_P(EditSequences, KeepTheNetWholeAndItSavesAndReadsBackTheSame) {
    // The actions aim at the elements there are, so each round is scripted when the last has ended.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 4; ++i) act();
        try {
            run_editor();
        } catch (const std::exception& x) {
            screenshot("sequence_" + std::to_string(GetParam()));
            FAIL() << x.what() << " after:\n" << log;
        }
        ASSERT_TRUE(host.finished()) << log;
        log += "Esc\n";
    }
    ASSERT_EQ(faults(net, engine, ed), "") << log;
    const std::string text = write_model(net);
    const Net back = read_back(text);
    EXPECT_EQ(back.npla(), net.npla());
    EXPECT_EQ(back.ntra(), net.ntra());
    EXPECT_EQ(back.nkan(), net.nkan());
    EXPECT_EQ(back.ntxt(), net.ntxt());
    // A save reverses each transition's arc lines; the next save puts them back.
    EXPECT_EQ(write_model(read_back(write_model(back))), text) << log;
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditSequences, ::testing::Range(1, 41));

}  // namespace
}  // namespace quorla
