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
    // Experiment variables are bound to fields of elements that exist.
    for (const Variable* var : {&net.varx, &net.vary}) {
        const Index count = var->kind == 1                        ? net.npla()
                            : var->kind == 2                      ? net.naclu()
                            : (var->kind >= 7 && var->kind <= 10) ? net.nkan()
                            : (var->kind >= 3 && var->kind <= 12) ? net.ntra()
                                                                  : 0;
        for (Index e : var->element)
            if (e < 1 || e > count) out << "variable of kind " << int(var->kind) << " bound to " << e << "; ";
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

/// Three places and three transitions in a ring, two colours of tokens, a test arc.
constexpr std::string_view kRing =
    "p A 3 f x2 y2\nm 0 2 1 1\np B 2 l x6 y2\nm 1 1\np C 5 r x4 y5\n"
    "t T1 e(2) x4 y2\nv A k(1) 0\nz B k(1) 0\n"
    "t T2 k(1) x6 y4\nv B k(1) 1\nz C k(1) 1\nv A k(1) 0 <\n"
    "t T3 g(1,3) x2 y4\nv C k(2) 0\nz A k(1) 0\nz A k(1) 1\n";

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

    /// Whether cell (x, y) holds one place or transition alone, with no text anchored there.
    bool alone(int x, int y) const {
        int n = 0;
        for (Index p = 1; p <= net.npla(); ++p) n += net.pla[p].x == x && net.pla[p].y == y;
        for (Index t = 1; t <= net.ntra(); ++t) n += net.tra[t].x == x && net.tra[t].y == y;
        for (Index t = 1; t <= net.ntxt(); ++t) n += (net.txt[t].x == x && net.txt[t].y == y) ? 2 : 0;
        return n == 1;
    }

    /// Selects an element in Edit mode, types into some fields of its property window and ends the
    /// dialog with a click on the Edit tool button (harmless where no window opened).
    void edit_properties(std::ostringstream& what) {
        static const char* const values[] = {"0",    "1",     "2.7", "65535", "65536", "-1",  "1e38",
                                             "1e39", "x",     "y",   "abc",   "a;b",   "p1",  "t1",
                                             "#go",  "12345", "3",   "255",   "256",   "0.5", ""};
        // Screen rows of the fields: place name and capacity; transition name, parameters,
        // priority, probability; arc parameters and colour.
        static const int place_fields[] = {297, 322};
        static const int trans_fields[] = {247, 297, 322, 347, 372, 397, 422};
        static const int arc_fields[] = {329, 354, 379, 404, 429};
        const int kind = pick(3);
        Point at{};
        const int* fields = nullptr;
        int nfields = 0;
        if (kind == 0 && net.npla() > 0) {
            const pla& p = net.pla[Index(1 + pick(int(net.npla())))];
            if (p.x == 0 || !view.visible(p.x, p.y) || !alone(p.x, p.y)) return;
            at = cell(p.x, p.y), fields = place_fields, nfields = 2;
        } else if (kind == 1 && net.ntra() > 0) {
            const tra& t = net.tra[Index(1 + pick(int(net.ntra())))];
            if (t.x == 0 || !view.visible(t.x, t.y) || !alone(t.x, t.y)) return;
            at = cell(t.x, t.y), fields = trans_fields, nfields = 7;
        } else if (kind == 2 && net.nkan() > 0) {
            const kan& k = net.kan[Index(1 + pick(int(net.nkan())))];
            const pla& p = net.pla[k.platzzeiger];
            const tra& t = net.tra[k.transzeiger];
            if (p.x == 0 || t.x == 0 || !view.visible(p.x, p.y) || !view.visible(t.x, t.y)) return;
            at = {(cell(p.x, p.y).x + cell(t.x, t.y).x) / 2, (cell(p.x, p.y).y + cell(t.x, t.y).y) / 2};
            fields = arc_fields, nfields = 5;
        } else {
            return;
        }
        if (under_window(at)) return;
        host.type("e");
        host.click(at.x, at.y);
        what << "properties at " << at.x << ',' << at.y << ':';
        for (int i = 0, n = 1 + pick(3); i < n; ++i) {
            const int y = fields[pick(nfields)];
            const char* v = values[pick(int(std::size(values)))];
            host.after(100).click(561, y + 3);
            host.type(std::string(v) + "\r");
            what << " " << y << "=\"" << v << '"';
        }
        host.after(100).click(15, 30);
    }

    /// One action, then a check of the whole net when the editor has handled it. Making elements
    /// is likelier than deleting them, so that the nets grow while they are changed.
    void act() {
        std::ostringstream what;
        static const int weights[] = {3, 3, 3, 3, 2, 1, 2, 1, 1, 1};
        int r = pick(20), action = 0;
        while (r >= weights[action]) r -= weights[action++];
        switch (action) {
            case 0: {  // a click or a drag anywhere, in the mode there is
                const Point a = either(), b = pick(2) ? a : either();
                host.drag(a.x, a.y, b.x, b.y);
                what << "drag " << a.x << ',' << a.y << " to " << b.x << ',' << b.y;
                break;
            }
            case 1: {  // a new place, transition or text, by a click or a drawn rectangle
                const char mode = "ppttc"[pick(5)];
                const Point a = somewhere(), b = pick(3) ? a : somewhere();
                host.type(std::string(1, mode));
                host.drag(a.x, a.y, b.x, b.y);
                what << mode << " drag " << a.x << ',' << a.y << " to " << b.x << ',' << b.y;
                break;
            }
            case 2: {  // an arc by one drag from a place to a transition or back, or a token
                const bool output = pick(2);
                const Point a = element(output ? 2 : 1), b = element(output ? 1 : 2);
                const char mode = pick(3) ? 'a' : 'm';
                host.type(std::string(1, mode));
                host.drag(a.x, a.y, b.x, b.y);
                what << mode << " drag " << a.x << ',' << a.y << " to " << b.x << ',' << b.y;
                break;
            }
            case 3: {  // in Edit mode: select, move, exchange, resize or block-move
                const Point a = either(), b = either();
                host.type("e");
                host.click(a.x, a.y);
                host.drag(a.x, a.y, b.x, b.y);
                what << "e select and drag " << a.x << ',' << a.y << " to " << b.x << ',' << b.y;
                break;
            }
            case 4:
                edit_properties(what);
                break;
            case 5: {  // the selection goes
                const Point a = element();
                host.type("e");
                host.click(a.x, a.y);
                host.key(Key::Del);
                what << "e click " << a.x << ',' << a.y << " Del";
                break;
            }
            case 6: {
                const char run = "rvss"[pick(4)];
                host.type(std::string(1, run));
                what << "run " << run;
                break;
            }
            case 7: {
                const char scroll = "+-73"[pick(4)];
                host.type(std::string(1, scroll));
                what << "view " << scroll;
                break;
            }
            case 8: {
                const Point p = either();
                host.move(p.x, p.y);
                host.key(Key::Enter);
                what << "Enter at " << p.x << ',' << p.y;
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
    // Half the sequences start from a running ring of three stations with tokens, within the view.
    if (GetParam() % 2 == 0) {
        const auto error = read_model(kRing, net, [](std::string_view) { return std::nullopt; });
        ASSERT_FALSE(error);
        recount_placed(net);
        initrnd(engine.rng);
        engine.initsim(false);
        doc.loadflag = true;
        xscroll(c);
    }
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

INSTANTIATE_TEST_SUITE_P(Seeds, EditSequences, ::testing::Range(1, 61));

}  // namespace
}  // namespace quorla
