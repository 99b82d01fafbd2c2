// Random nets with every arc kind and queue discipline: what must hold at every event and step.
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "base/text.h"
#include "net/engine.h"
#include "net/modelwriter.h"
#include "net/trace_support.h"

namespace quorla::testing {
namespace {

/// A random model text; with coloured set, tokens and arcs take colours 0, "a" and "b".
std::string random_model(std::mt19937& gen, bool coloured) {
    // Both bounds are inclusive, so pick(0, 2) can reach each entry of a three-element array and
    // no further.
    auto pick = [&gen](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    const char* colours[] = {"0", "a", "b"};
    // At least one place exists, so an arc line has a place to name. The places are written before
    // the transitions because the reader rejects an arc to a place defined later.
    const int places = pick(1, 7);
    std::string text;
    for (int p = 1; p <= places; ++p) {
        const int capacity = pick(1, 12);
        text += "p P" + std::to_string(p) + " " + std::to_string(capacity) + " " + "flr"[pick(0, 2)] + "\n";
        int left = capacity;
        std::string marking;
        // What is left shrinks with each cluster, so the start marking stays within the capacity
        // that check_queues demands. With capacity 7, a first cluster of 5 leaves at most 2 for
        // the next; a size of 0 is possible too.
        for (int c = pick(0, 3); c > 0 && left > 0; --c) {
            const int size = pick(0, std::min(left, 5));
            left -= size;
            marking += std::string(" ") + colours[coloured ? pick(0, 2) : 0] + " " + std::to_string(size);
        }
        if (!marking.empty()) text += "m" + marking + "\n";
    }
    const int transitions = pick(1, 6);
    for (int t = 1; t <= transitions; ++t) {
        const std::string delay = pick(0, 1) ? "k(" + std::to_string(pick(0, 5)) + ")" : "e(3)";
        text += "t T" + std::to_string(t) + " " + delay + " " + std::to_string(pick(0, 2)) + " " +
                std::to_string(pick(1, 4) * 0.5) + "\n";
        for (const char* key : {"v", "z"}) {
            // Arcs are drawn independently, so a transition may name the same place several times,
            // even with different kinds. Weights are constants from 1 to 3, which lets enabled()
            // work them out without drawing.
            for (int a = pick(0, 3); a > 0; --a) {
                text += std::string(key) + " P" + std::to_string(pick(1, places)) + " k(" +
                        std::to_string(pick(1, 3)) + ") " + colours[coloured ? pick(0, 2) : 0] + " " +
                        "<=>-*"[pick(0, 4)] + "\n";
            }
        }
    }
    return text;
}

/// The markings and losses of all places.
struct Snapshot {
    std::vector<std::int64_t> marking, loss;
    static Snapshot of(const Net& net) {
        Snapshot s;
        // Entry 0 is a filler, so that place numbers index both vectors directly.
        for (Index p = 0; p <= net.npla(); ++p) {
            s.marking.push_back(p == 0 ? 0 : net.pla[p].markierung);
            s.loss.push_back(p == 0 ? 0 : net.pla[p].loss);
        }
        return s;
    }
};

/// Checks every event of a run against the net's arcs.
class Checker : public EngineObserver {
  public:
    explicit Checker(const Net& net) : net_(net), before_(Snapshot::of(net)) {}
    // The engine takes its observer when constructed, so the checker is built first and learns of
    // the engine here. This must come before the first event, as showevent uses engine_ unchecked.
    void attach(const Engine& engine) { engine_ = &engine; }
    /// Takes the state that the next event starts from.
    void start() { before_ = Snapshot::of(net_); }

    void showevent(Index t) override {
        const Snapshot now = Snapshot::of(net_);
        EXPECT_GE(engine_->time, last_time_) << "time ran back";
        last_time_ = engine_->time;
        // The flag is read after the event: set means t has just started and its input arcs count,
        // clear means it has completed and its output arcs count.
        const bool activation = net_.tra[t].aktiv;
        // Weights are summed per place, since several arcs of one transition may share a place and
        // only their total shows in the marking.
        std::vector<std::int64_t> normal(net_.npla() + 1), move(net_.npla() + 1);
        for (Index a = activation ? net_.tra[t].eingkante : net_.tra[t].ausgkante; a != 0;
             a = net_.kan[a].tnextkante) {
            const kan& arc = net_.kan[a];
            if (arc.kind() == ArcKind::Normal) normal[arc.platzzeiger] += std::int64_t(arc.parameter1);
            if (arc.kind() == ArcKind::Move) move[arc.platzzeiger] += std::int64_t(arc.parameter1);
        }
        for (Index p = 1; p <= net_.npla(); ++p) {
            // With normal weight 2 and move weight 3, a start must take between 2 and 5 tokens. If
            // a completion offers 3 tokens and 1 fits, the change of 1 plus a loss of 2 gives 3. A
            // place without arcs has sums of 0, so its marking must stay put.
            const std::int64_t change = now.marking[p] - before_.marking[p];
            if (activation) {
                // Starting takes the normal arcs' weights and up to the move arcs' weights.
                EXPECT_LE(-change, normal[p] + move[p]) << "place " << p;
                EXPECT_GE(-change, normal[p]) << "place " << p;
            } else {
                // Completing puts every token offered into the place or counts it lost.
                EXPECT_EQ(change + now.loss[p] - before_.loss[p], normal[p] + move[p]) << "place " << p;
            }
        }
        check_queues();
        before_ = now;
        ++events;
    }

    // Walks each queue from bottom to top and checks links, sizes and totals. Both ends are marked
    // by the negated place number: for place 2 holding clusters 5 and 9, the back links are -2 and
    // 5, the walk stops at -2, and the top is 9.
    void check_queues() const {
        Index clusters = 0;
        for (Index p = 1; p <= net_.npla(); ++p) {
            const pla& place = net_.pla[p];
            // Room reserved for started transitions counts as used, not just the tokens present.
            EXPECT_LE(place.markierung + place.reserviert, place.kapazitaet) << "capacity passed at " << p;
            if (place.markierung == 0) continue;
            std::int64_t sum = 0;
            std::int64_t c = place.markzeigbot;
            std::int64_t below = -std::int64_t(p);
            for (; c > 0; c = engine_->working_cluster(Index(c)).nextcluster) {
                const cluster& cl = engine_->working_cluster(Index(c));
                EXPECT_EQ(cl.lastcluster, below);
                EXPECT_GT(cl.size, 0u);
                sum += cl.size;
                below = c;
                ++clusters;
            }
            EXPECT_EQ(c, -std::int64_t(p));
            EXPECT_EQ(below, std::int64_t(place.markzeigtop));
            EXPECT_EQ(sum, place.markierung) << "tokens of place " << p;
        }
        // Start clusters are subtracted, so the rest must be exactly the clusters met in the
        // walks; one dropped from its queue without being released shows up here.
        EXPECT_EQ(clusters, engine_->nclu() - net_.naclu()) << "clusters outside every queue";
    }

    void wait_ms(std::int64_t) override {}
    SettlingAnswer break_settling(bool) override { return SettlingAnswer::NoInput; }
    void eosmessage() override {}
    void execprog(const std::string&, const std::string&) override {}
    // A constant clock, together with the empty waits and NoInput above, keeps the run independent
    // of real time and the user.
    std::int64_t ticks() override { return 0; }
    int events = 0;

  private:
    const Net& net_;
    const Engine* engine_ = nullptr;
    Snapshot before_;
    Comp last_time_ = 0;
};

/// Whether t may start now, worked out from the arcs in their order, for nets of colour 0.
bool enabled(const Net& net, Index t) {
    if (net.tra[t].aktiv) return false;
    // Both arrays carry claims from one arc to the next: left holds the tokens not yet claimed,
    // held the room already used or reserved.
    std::vector<std::int64_t> left(net.npla() + 1), held(net.npla() + 1);
    for (Index p = 1; p <= net.npla(); ++p) {
        left[p] = net.pla[p].markierung;
        held[p] = net.pla[p].markierung + net.pla[p].reserviert;
    }
    for (Index a = net.tra[t].eingkante; a != 0; a = net.kan[a].tnextkante) {
        const kan& arc = net.kan[a];
        const std::int64_t w = std::int64_t(arc.parameter1);
        // Tests look at the whole marking, whatever earlier arcs claimed, while normal and move
        // arcs draw on the rest. With 3 tokens, two normal arcs of weight 2 fail, as the second
        // finds only 1.
        const std::int64_t m = net.pla[arc.platzzeiger].markierung;
        std::int64_t& rest = left[arc.platzzeiger];
        switch (arc.kind()) {
            case ArcKind::TestLess:
                if (!(m <= w)) return false;
                break;
            case ArcKind::TestEqual:
                if (m != w) return false;
                break;
            case ArcKind::TestGreater:
                if (!(m >= w)) return false;
                break;
            case ArcKind::Normal:
                if (w > rest) return false;
                rest -= w;
                break;
            case ArcKind::Move:
                // A move arc never blocks, but it can starve a later normal arc: with 3 tokens,
                // move 3 then normal 1 fails, while the reverse order passes.
                rest -= std::min(w, rest);
                break;
        }
    }
    for (Index a = net.tra[t].ausgkante; a != 0; a = net.kan[a].tnextkante) {
        const kan& arc = net.kan[a];
        const pla& place = net.pla[arc.platzzeiger];
        const std::int64_t w = std::int64_t(arc.parameter1);
        // Comparing the capacity with this sum compares free room with the weight: capacity 10,
        // marking 6 and 1 reserved leave room for 3, so TestEqual needs weight 3.
        const std::int64_t s = std::int64_t(place.markierung) + place.reserviert + w;
        const std::int64_t kap = place.kapazitaet;
        std::int64_t& room_used = held[arc.platzzeiger];
        switch (arc.kind()) {
            case ArcKind::TestLess:
                if (!(kap <= s)) return false;
                break;
            case ArcKind::TestEqual:
                if (kap != s) return false;
                break;
            case ArcKind::TestGreater:
                if (!(kap >= s)) return false;
                break;
            case ArcKind::Normal:
                // Tokens that t itself would take from the place free no room here. A place of
                // capacity 1 holding 1 token blocks a transition that takes it and puts one back.
                if (room_used + w > kap) return false;
                room_used += w;
                break;
            case ArcKind::Move:
                // Claims only the room that remains, possibly none, so a move arc cannot block on
                // the output side either.
                room_used += std::clamp<std::int64_t>(kap - room_used, 0, w);
                break;
        }
    }
    return true;
}

class RandomNets : public ::testing::TestWithParam<bool> {};

TEST_P(RandomNets, EventsKeepTokensRoomAndTime) {
    const bool coloured = GetParam();
    // Fixed seeds let the same build generate the same nets again, so a failing net can be
    // reproduced by its number.
    std::mt19937 gen(coloured ? 2024 : 7);
    for (int n = 0; n < 300; ++n) {
        const std::string text = random_model(gen, coloured);
        Net net = read_net(text);
        Checker checker(net);
        Engine engine(net, &checker);
        checker.attach(engine);
        engine.rng.startseed = 1 + n;
        initrnd(engine.rng);
        engine.initsim(false);
        // Taken again after initsim, so that whatever the preparation changes is not charged to
        // the first event.
        checker.start();
        engine.steptyp = StepType::Step;
        // A random net may run for ever, hence the limit on steps.
        for (int step = 0; step < 200 && engine.eos == RunEnd::Running; ++step) {
            engine.timestep(false);
            // The checker still tests every event of coloured nets; only enabled() is left out,
            // because it ignores colours.
            if (coloured || engine.eos != RunEnd::Running) continue;
            // With constant weights, a step leaves no transition able to start.
            for (Index t = 1; t <= net.ntra(); ++t)
                EXPECT_FALSE(enabled(net, t)) << "T" << t << " in\n" << text;
        }
        // EXPECT failures do not stop the run, so the net is printed once after its steps, and the
        // remaining nets are skipped.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "net " << n << ":\n" << text;
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, RandomNets, ::testing::Values(false, true));

TEST(RandomNets, WriteReadWriteGivesTheSameNet) {
    std::mt19937 gen(99);
    for (int n = 0; n < 300; ++n) {
        Net net = read_net(random_model(gen, true));
        const std::string first = write_model(net);
        const std::string second = write_model(read_net(first));
        // A save reverses each transition's arc lines; a second one puts them back.
        std::vector<std::string> a = split_lines(first);
        std::vector<std::string> b = split_lines(second);
        // Sorting hides the reversed arc order, leaving only differences in the lines themselves.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        ASSERT_EQ(a, b) << first;
        // The third save has undergone two reversals, so it must match the first exactly, order
        // included.
        ASSERT_EQ(write_model(read_net(second)), first);
    }
}

}  // namespace
}  // namespace quorla::testing
