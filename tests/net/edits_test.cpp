// Structural edits: defaults and names of new elements, deletions that keep every reference sound,
// edits in the middle of a run, and nets made by random edits saving and reading back the same.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>

#include "net/edits.h"
#include "net/engine.h"
#include "net/modelreader.h"
#include "net/modelwriter.h"
#include "net/variables.h"

namespace quorla {
namespace {

Net read(std::string_view text) {
    Net net;
    const auto error = read_model(text, net, [](std::string_view) { return std::nullopt; });
    EXPECT_FALSE(error) << "line " << (error ? error->line : 0);
    recount_placed(net);
    return net;
}

/// A queue: source s, place q of capacity 3, server w, sink place d.
constexpr std::string_view kQueue =
    "p s 2 f x1 y1\nm 0 1\np q 3 f x3 y1\np d 100 f x5 y1\n"
    "t a k(1) x2 y1\nv s k(1) 0\nz s k(1) 0\nz q k(1) 0\n"
    "t w k(2) x4 y1\nv q k(1) 0\nz d k(1) 0\n";

/// Every arc is on exactly the two lists it belongs to, and every list entry is a live arc.
void expect_lists_sound(const Net& net) {
    std::map<Index, int> on_place, on_transition;
    for (Index p = 1; p <= net.npla(); ++p)
        for (Index head : {net.pla[p].eingkante, net.pla[p].ausgkante})
            for (Index a = head; a != 0; a = net.kan[a].pnextkante) {
                ASSERT_LE(a, net.nkan());
                EXPECT_EQ(net.kan[a].platzzeiger, p);
                EXPECT_EQ(head == net.pla[p].eingkante, net.kan[a].output());
                ++on_place[a];
            }
    for (Index t = 1; t <= net.ntra(); ++t)
        for (Index head : {net.tra[t].eingkante, net.tra[t].ausgkante})
            for (Index a = head; a != 0; a = net.kan[a].tnextkante) {
                ASSERT_LE(a, net.nkan());
                EXPECT_EQ(net.kan[a].transzeiger, t);
                ++on_transition[a];
            }
    for (Index a = 1; a <= net.nkan(); ++a) {
        EXPECT_EQ(on_place[a], 1) << "arc " << a;
        EXPECT_EQ(on_transition[a], 1) << "arc " << a;
    }
}

/// The run's invariants: each queue holds exactly the marking and ends at its own place; each
/// reservation is what the firing transitions' output arcs announced.
void expect_run_sound(const Net& net, const Engine& engine) {
    std::vector<std::uint64_t> reserved(net.npla() + 1, 0);
    for (Index t = 1; t <= net.ntra(); ++t)
        if (net.tra[t].aktiv)
            for (Index a = net.tra[t].ausgkante; a != 0; a = net.kan[a].tnextkante)
                reserved[net.kan[a].platzzeiger] += net.kan[a].gewicht;
    for (Index p = 1; p <= net.npla(); ++p) {
        const pla& place = net.pla[p];
        EXPECT_EQ(place.reserviert, reserved[p]) << "place " << p;
        if (place.markierung == 0) continue;
        ASSERT_LE(place.markzeigbot, engine.nclu());
        EXPECT_EQ(engine.working_cluster(place.markzeigbot).lastcluster, -std::int64_t(p));
        std::uint64_t sum = 0;
        std::int64_t c = place.markzeigbot, last = 0;
        for (int guard = 0; c > 0 && guard < 100000; ++guard) {
            ASSERT_LE(Index(c), engine.nclu());
            sum += engine.working_cluster(Index(c)).size;
            last = c;
            c = engine.working_cluster(Index(c)).nextcluster;
        }
        EXPECT_EQ(c, -std::int64_t(p)) << "place " << p;
        EXPECT_EQ(Index(last), place.markzeigtop);
        EXPECT_EQ(sum, place.markierung) << "place " << p;
    }
}

std::string saved(const Net& net) { return write_model(net); }

TEST(Edits, NewNamesTakeTheLargestNumberAndAreNeverInUse) {
    Net net = read("p p1 1 f\np p7 1 f\np pump 1 f\np P9 1 f\nt t65535 k(1)\n");
    EXPECT_EQ(new_name(net, ElementKind::Place), "p8");
    EXPECT_EQ(new_name(Net{}, ElementKind::Place), "p1");
    EXPECT_EQ(new_name(Net{}, ElementKind::Transition), "t1");
    // The largest number plus one would leave the field; the name chosen is still unused.
    EXPECT_EQ(new_name(net, ElementKind::Transition), "t65536");
    Net spaced = read("p p2 1 f\np p3 1 f\n");
    spaced.pla[1].name = "p 3";  // reads as 3 too
    EXPECT_EQ(new_name(spaced, ElementKind::Place), "p4");
}

TEST(Edits, NewElementsTakeTheDefaultsAndHeadBothLists) {
    Net net;
    const Added p = addpla(net, 4, 5);
    const Added t = addtra(net, 6, 5);
    ASSERT_TRUE(p.ok() && t.ok());
    EXPECT_EQ(net.pla[1].name, "p1");
    EXPECT_EQ(net.pla[1].queuetyp, QueueType::Random);
    EXPECT_EQ(net.tra[1].parameter4, 1.0f);
    EXPECT_EQ(net.netnpla, 1u);
    const Added a1 = addkan(net, 1, 1, false);
    const Added a2 = addkan(net, 1, 1, false);  // a parallel arc is allowed
    const Added a3 = addkan(net, 1, 1, true);
    EXPECT_EQ(net.pla[1].ausgkante, a2.element);
    EXPECT_EQ(net.kan[a2.element].pnextkante, a1.element);
    EXPECT_EQ(net.tra[1].ausgkante, a3.element);
    EXPECT_EQ(net.pla[1].eingkante, a3.element);
    EXPECT_EQ(net.kan[a3.element].richtung, 19);
    EXPECT_EQ(net.colname[net.kan[a1.element].farbe + 1], "1");
    EXPECT_EQ(net.ncol(), 2u);  // "1" appended once
    expect_lists_sound(net);
}

TEST(Edits, TokensStopAtTheCapacityAndJoinTheFirstStartCluster) {
    Net net = read("p a 2 f\nm red 1\np b 0 f\n");
    EXPECT_TRUE(addmar(net, 1).ok());
    EXPECT_EQ(net.clu[net.pla[1].anfmarkzeig].size, 2u);
    EXPECT_EQ(net.colname[net.clu[net.pla[1].anfmarkzeig].farbe + 1], "red");
    EXPECT_EQ(addmar(net, 1).refusal, AddRefusal::Capacity);
    EXPECT_EQ(start_marking(net, 1), 2u);
    EXPECT_EQ(addmar(net, 2).refusal, AddRefusal::Capacity);
}

TEST(Edits, FullArraysAndColourTablesRefuseAndChangeNothing) {
    Net net;
    net.capacity.maxpla = 1;
    ASSERT_TRUE(addpla(net, 1, 1).ok());
    EXPECT_EQ(addpla(net, 2, 1).refusal, AddRefusal::Elements);
    EXPECT_EQ(net.npla(), 1u);
    ASSERT_TRUE(addtra(net, 3, 1).ok());
    net.colname.resize(kMaxColours + 1, "c");
    EXPECT_EQ(addkan(net, 1, 1, false).refusal, AddRefusal::Colours);
    EXPECT_EQ(net.nkan(), 0u);
    net.pla[1].kapazitaet = 5;
    EXPECT_EQ(addmar(net, 1).refusal, AddRefusal::Colours);
    EXPECT_EQ(net.naclu(), 0u);
}

TEST(Edits, DeletingAPlaceMovesTheLastIntoTheHoleWithItsArcsAndBindings) {
    Net net = read(
        "p a 1 f x1 y1\np b 1 f x1 y2\np c 1 f x1 y3\np d 1 f x1 y4\np e 1 f x1 y5\n"
        "t t k(1) x3 y3\nv b k(1) 0\nv e k(2) 0\nz e k(3) 0\nz a k(1) 0\n");
    net.varx = Variable{1, {2, 5}};  // capacities of b and e
    net.vary = Variable{7, {1, 2}};  // first weights of two arcs
    Engine engine(net);
    engine.watch.fxy2 = 8;
    engine.watch.messnr = 5;
    engine.watch.messnr0 = 2;
    const std::vector<Renumbering> r = delete_place(net, engine, 2);
    ASSERT_EQ(net.npla(), 4u);
    EXPECT_EQ(net.pla[2].name, "e");
    EXPECT_EQ(net.netnpla, 4u);
    EXPECT_EQ(net.nkan(), 3u);
    expect_lists_sound(net);
    for (Index a = 1; a <= net.nkan(); ++a) EXPECT_NE(net.pla[net.kan[a].platzzeiger].name, "b");
    EXPECT_EQ(net.varx.element, std::vector<Index>{2});  // b dropped, e followed
    EXPECT_EQ(engine.watch.messnr, 2u);
    EXPECT_EQ(engine.watch.messnr0, 1u);  // pointed at the deleted place: reset
    EXPECT_EQ(r.back().kind, ElementKind::Place);
    EXPECT_EQ(r.back().moved_from, 5u);
    EXPECT_EQ(r.back().follow(5), 2u);
    EXPECT_EQ(r.back().follow(2), 0u);
    EXPECT_EQ(r.back().follow(3), 3u);
    EXPECT_LE(net.vary.element.size(), 2u);
    for (Index a : net.vary.element) EXPECT_LE(a, net.nkan());
}

TEST(Edits, AStartMarkingBoundToAVariableStaysBoundToItsOwnPlace) {
    // The binding names start cluster 3, c's, whatever the places' numbers become.
    Net net = read("p a 9 f x1 y1\nm 0 1\np b 9 f x1 y2\nm 0 2\np c 9 f x1 y3\nm 0 x\n");
    ASSERT_EQ(net.varx.kind, 2);
    ASSERT_EQ(net.varx.element, std::vector<Index>{3});
    Engine engine(net);
    delete_place(net, engine, 2);  // c takes b's number
    EXPECT_EQ(net.varx.element, std::vector<Index>{3});
    EXPECT_NE(saved(net).find("p c"), std::string::npos);
    EXPECT_EQ(read(saved(net)).varx.element.size(), 1u);  // c's start marking is still "x"
    delete_place(net, engine, 2);                         // c itself: its cluster is no one's now
    EXPECT_TRUE(net.varx.element.empty());
}

TEST(Edits, DeletingATransitionOrTextRenumbers) {
    Net net = read(kQueue);
    net.varx = Variable{11, {1, 2}};
    Engine engine(net);
    delete_transition(net, engine, 1);
    EXPECT_EQ(net.ntra(), 1u);
    EXPECT_EQ(net.tra[1].name, "w");
    EXPECT_EQ(net.nkan(), 2u);
    EXPECT_EQ(net.varx.element, std::vector<Index>{1});
    expect_lists_sound(net);
    Net texts;
    ASSERT_TRUE(addtxt(texts, 1, 1, 1, 1, 0).ok());
    ASSERT_TRUE(addtxt(texts, 2, 2, 1, 1, 0).ok());
    texts.txt[2].comment = "second\r";
    delete_text(texts, 1);
    ASSERT_EQ(texts.ntxt(), 1u);
    EXPECT_EQ(texts.txt[1].comment, "second\r");
}

TEST(Edits, TheWatchedElementFollowsByTheKindOfItsObservation) {
    // kQueue has places s, q, d and transitions a, w. Each case: the observation watched, the
    // element, what is deleted, and the element watched afterwards.
    struct Case {
        std::uint8_t observation;
        Index watched;
        ElementKind deleted;
        Index number, after;
    } cases[] = {
        {9, 2, ElementKind::Transition, 1, 1},  // Activity of w: w takes a's number
        {9, 2, ElementKind::Place, 2, 2},       // place 2 goes: w stays watched
        {2, 2, ElementKind::Transition, 1, 1},  // ServiceTime of w
        {8, 3, ElementKind::Place, 1, 1},       // QueueLength of d: d takes s's number
        {8, 2, ElementKind::Transition, 1, 2},  // a transition goes: q stays watched
    };
    for (const Case& k : cases) {
        Net net = read(kQueue);
        Engine engine(net);
        engine.watch.fxy2 = k.observation;
        engine.watch.messnr = k.watched;
        if (k.deleted == ElementKind::Place) delete_place(net, engine, k.number);
        if (k.deleted == ElementKind::Transition) delete_transition(net, engine, k.number);
        EXPECT_EQ(engine.watch.messnr, k.after) << "observation " << int(k.observation);
    }
}

TEST(Edits, MovesStayOnTheGrid) {
    Net net = read(kQueue);
    EXPECT_TRUE(move_element(net, ElementKind::Place, 1, 100, 100));
    EXPECT_EQ(net.pla[1].x, 100);
    EXPECT_FALSE(move_element(net, ElementKind::Place, 1, 101, 5));
    EXPECT_FALSE(move_element(net, ElementKind::Transition, 1, 0, 5));
    EXPECT_EQ(net.pla[1].x, 100);
}

TEST(Edits, InTheMiddleOfARunTokensAndReservationsStaySound) {
    Net net = read(kQueue);
    Engine engine(net);
    initrnd(engine.rng);
    engine.initsim(false);
    // Run until the server fires, so that the sink place holds a reservation.
    for (int i = 0; i < 50 && !net.tra[2].aktiv; ++i) engine.timestep(false);
    ASSERT_TRUE(net.tra[2].aktiv);
    ASSERT_GT(net.pla[3].reserviert, 0u);
    // The server's output arc goes: its reservation goes with it.
    delkan(net, engine, net.tra[2].ausgkante);
    expect_run_sound(net, engine);
    EXPECT_EQ(net.pla[3].reserviert, 0u);
    // A new output arc of the firing server moves nothing at this completion.
    ASSERT_TRUE(addkan(net, 3, 2, true).ok());
    const std::uint32_t before = net.pla[3].markierung;
    const std::int64_t firings = net.tra[2].throughput;
    for (int i = 0; i < 50 && net.tra[2].throughput == firings; ++i) engine.timestep(false);
    ASSERT_GT(net.tra[2].throughput, firings);
    EXPECT_EQ(net.pla[3].markierung, before);
    expect_run_sound(net, engine);
    // The source place with its tokens goes; the last place takes its number and its queue.
    for (int i = 0; i < 20; ++i) engine.timestep(false);
    delete_place(net, engine, 1);
    expect_run_sound(net, engine);
    for (int i = 0; i < 50 && engine.eos == RunEnd::Running; ++i) engine.timestep(false);
    expect_run_sound(net, engine);
}

TEST(Edits, ARunSeesWeightsKindsAndArcsChangedBetweenSteps) {
    // t takes P's one token and puts it back, for ever, until an edit between two steps blocks it.
    constexpr std::string_view kLoop = "p P 5 f\nm 0 1\np Q 5 f\nm 0 3\nt t k(1)\nv P k(1) 0\nz P k(1) 0\n";
    const auto blocked = [](Net& net, Engine& engine) {
        for (int i = 0; i < 10 && engine.eos == RunEnd::Running; ++i) engine.timestep(false);
        return engine.eos == RunEnd::Dead && net.pla[1].markierung == 1;
    };
    const auto running = [](std::string_view text) {
        auto net = std::make_unique<Net>(read(text));
        auto engine = std::make_unique<Engine>(*net);
        initrnd(engine->rng);
        engine->initsim(false);
        for (int i = 0; i < 5; ++i) engine->timestep(false);
        return std::make_pair(std::move(net), std::move(engine));
    };
    {  // An experiment variable makes the input weight 2.
        auto [net, engine] = running(kLoop);
        vario(*net, 7, 1, 2.0f);
        EXPECT_TRUE(blocked(*net, *engine));
    }
    {  // The input arc becomes "test=<" with weight 1: one token passes it and stays, the output
       // adds a second, and two tokens no longer pass.
        auto [net, engine] = running(kLoop);
        net->kan[1].richtung = std::uint8_t(ArcKind::TestLess);
        net->changed();
        for (int i = 0; i < 10 && engine->eos == RunEnd::Running; ++i) engine->timestep(false);
        EXPECT_EQ(engine->eos, RunEnd::Dead);
        EXPECT_EQ(net->pla[1].markierung, 2u);
    }
    {  // The input arc goes and one from Q comes, the arrays keeping their sizes: t moves Q's three
       // tokens into P.
        auto [net, engine] = running(kLoop);
        delkan(*net, *engine, 1);
        ASSERT_TRUE(addkan(*net, 2, 1, false).ok());
        net->kan[2].farbe = 0;
        net->changed();
        EXPECT_EQ(net->nkan(), 2u);
        for (int i = 0; i < 20 && engine->eos == RunEnd::Running; ++i) engine->timestep(false);
        EXPECT_EQ(engine->eos, RunEnd::Dead);
        EXPECT_EQ(net->pla[1].markierung, 4u);
        EXPECT_EQ(net->pla[2].markierung, 0u);
    }
}

TEST(Edits, AnEditThatEnablesATransitionInTheMiddleOfARunIsSeen) {
    // t would move P's token into Q, which is full: the run is dead. Each edit lets it fire.
    constexpr std::string_view kBlocked =
        "p P 5 f\nm 0 1\np Q 1 f\nm 0 1\nt t k(1)\nv P k(1) 0\nz Q k(1) 0\n";
    const std::function<void(Net&, Engine&)> edits[] = {
        [](Net& net, Engine& engine) {
            net.pla[2].kapazitaet = 2;  // as the place dialog stores it
            net.changed();
            engine.retest_producers(2);
        },
        [](Net& net, Engine& engine) { delkan(net, engine, net.tra[1].ausgkante); },
        [](Net& net, Engine& engine) { delete_place(net, engine, 2); },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        Net net = read(kBlocked);
        Engine engine(net);
        initrnd(engine.rng);
        engine.initsim(false);
        engine.timestep(false);
        engine.timestep(false);
        ASSERT_EQ(engine.eos, RunEnd::Dead);
        edits[i](net, engine);
        engine.timestep(false);  // the next press of Step: t starts, and the run is not dead
        EXPECT_EQ(engine.eos, RunEnd::Running) << "edit " << i;
        for (int s = 0; s < 3; ++s) engine.timestep(false);
        EXPECT_EQ(net.tra[1].throughput, 1) << "edit " << i;
        EXPECT_EQ(net.pla[1].markierung, 0u) << "edit " << i;
    }
}

TEST(Edits, AnEditThatTheEnablingTestDoesNotReadLeavesTheRunAsItWas) {
    // a and b compete for P's tokens, a with a drawn weight: every extra suspect would change the
    // draws. Each edit is made at event 100 in two runs, counted (as the property dialog counts it)
    // in one of them only; the two logs must agree event for event.
    constexpr std::string_view kConflict =
        "p P 1000 r x1 y1\nm 0 6\np Q 1000 f x3 y1\nc 1 20 x5 y5\nnote\n"
        "t a e(3) 2 1.5 x2 y1\nv P e(1) 0\nz Q k(1) 0\n"
        "t b e(4) 2 x2 y2\nv P k(1) 0\nz Q k(1) 0\n"
        "t c e(5) x4 y1\nv Q k(1) 0\nz P k(1) 0\n";
    struct Case {
        const char* edit;
        std::function<void(Net&)> make;
    };
    const Case cases[] = {
        {"place renamed", [](Net& net) { net.pla[1].name = "renamed"; }},
        {"transition renamed", [](Net& net) { net.tra[1].name = "renamed"; }},
        {"place moved", [](Net& net) { net.pla[2].x = 9; }},
        {"text changed", [](Net& net) { net.txt[1].comment = "other\r"; }},
        {"delay changed", [](Net& net) { net.tra[3].parameter1 = 7; }},
        {"priority changed", [](Net& net) { net.tra[2].priority = 1; }},
        {"probability changed", [](Net& net) { net.tra[1].probability = 3; }},
    };
    struct Logged {
        Index t;
        Comp time;
        bool aktiv;
        bool operator==(const Logged&) const = default;
    };
    const auto run = [&](const Case& k, bool counted) {
        Net net = read(kConflict);
        Engine engine(net);
        initrnd(engine.rng);
        engine.initsim(false);
        std::vector<Logged> log;
        for (int e = 0; e < 400 && engine.eos == RunEnd::Running; ++e) {
            if (e == 100) {
                k.make(net);
                if (counted) net.changed();
            }
            engine.timestep(true);
            log.push_back({engine.transnr, engine.time, net.tra[engine.transnr].aktiv});
        }
        return log;
    };
    for (const Case& k : cases) {
        const std::vector<Logged> seen = run(k, true);
        EXPECT_EQ(seen.size(), 400u) << k.edit;
        EXPECT_TRUE(seen == run(k, false)) << k.edit;
    }
}

TEST(Edits, RandomEditsDuringARunKeepTheRunSoundAndSaveAndReadBackTheSame) {
    std::mt19937 gen(7);
    for (int round = 0; round < 40; ++round) {
        Net net = read(kQueue);
        Engine engine(net);
        initrnd(engine.rng);
        engine.initsim(false);
        for (int edit = 0; edit < 30; ++edit) {
            const int steps = int(gen() % 5);
            for (int i = 0; i < steps && engine.eos == RunEnd::Running; ++i) engine.timestep(false);
            const auto pick = [&](Index n) { return Index(1 + gen() % n); };
            const std::uint8_t x = std::uint8_t(1 + gen() % 100), y = std::uint8_t(1 + gen() % 100);
            bool reinit = false;
            switch (gen() % 7) {
                case 0:
                    reinit = addpla(net, x, y).ok();
                    break;
                case 1:
                    reinit = addtra(net, x, y).ok();
                    break;
                case 2:
                    if (net.npla() && net.ntra())
                        (void)addkan(net, pick(net.npla()), pick(net.ntra()), gen() % 2);
                    break;
                case 3:
                    if (net.npla()) reinit = addmar(net, pick(net.npla())).ok();
                    break;
                case 4:
                    if (net.npla() > 1) delete_place(net, engine, pick(net.npla()));
                    break;
                case 5:
                    if (net.ntra() > 1) {
                        delete_transition(net, engine, pick(net.ntra()));
                        reinit = true;
                    }
                    break;
                case 6:
                    if (net.nkan()) delkan(net, engine, pick(net.nkan()));
                    break;
            }
            // What changes the start or the transitions restarts the run, as the editor does.
            if (reinit) engine.initsim(false);
            expect_lists_sound(net);
            expect_run_sound(net, engine);
            if (::testing::Test::HasFailure()) FAIL() << "round " << round << " edit " << edit;
        }
        const std::string text = saved(net);
        const Net back = read(text);
        // A save reverses each transition's arc lines; the next save puts them back.
        EXPECT_EQ(saved(read(saved(back))), text) << "round " << round;
        EXPECT_EQ(back.npla(), net.npla());
        EXPECT_EQ(back.nkan(), net.nkan());
    }
}

}  // namespace
}  // namespace quorla
