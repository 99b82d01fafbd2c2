// The engine's behaviours on small nets: queues, arc kinds, parallel arcs, conflicts, the step
// modes, settling, measures and the observer.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "net/engine.h"
#include "net/trace_support.h"

namespace quorla::testing {
namespace {

/// A net read from text with its run initialised from seed 21.
struct NetRun {
    explicit NetRun(std::string_view text, EngineObserver* observer = nullptr)
        : net(read_net(text)), engine(net, observer) {
        engine.rng.startseed = 21;
        initrnd(engine.rng);
        engine.initsim(false);
    }
    /// The sizes and colours of a place's queue from the bottom.
    std::vector<std::pair<Index, std::uint32_t>> queue(Index p) const {
        std::vector<std::pair<Index, std::uint32_t>> out;
        if (net.pla[p].markierung == 0) return out;
        for (std::int64_t c = net.pla[p].markzeigbot; c > 0; c = engine.working_cluster(Index(c)).nextcluster)
            out.emplace_back(engine.working_cluster(Index(c)).farbe, engine.working_cluster(Index(c)).size);
        return out;
    }
    void run_to_end(int limit = 100000) {
        for (int i = 0; i < limit && engine.eos == RunEnd::Running; ++i) engine.timestep(false);
    }
    Net net;
    Engine engine;
};

using Queue = std::vector<std::pair<Index, std::uint32_t>>;
// Colours in the order the marking lines name them: blue first.
constexpr Index kBlue = 1;
constexpr Index kRed = 2;

TEST(Engine, InitialMarkingFromTheHeadOfTheChain) {
    NetRun run("p P 9 f\nm blue 3 red 2\np E 9 f\nm red 0 blue 2\n");
    // The cluster read last heads the chain and lies at the bottom.
    EXPECT_EQ(run.queue(1), (Queue{{kRed, 2}, {kBlue, 3}}));
    EXPECT_EQ(run.net.pla[1].markierung, 5u);
    EXPECT_EQ(run.net.pla[1].limit, 5u);
    // An empty start cluster lays no working cluster out.
    EXPECT_EQ(run.queue(2).size(), 1u);
    EXPECT_EQ(run.engine.nclu(), run.net.naclu() + 3);
}

struct QueueCase {
    const char* name;
    const char* net;  // place P, transition t taking from it, other places
    bool fires;       // t started in the first step
    Queue left;       // P's queue afterwards, from the bottom (colour 1 red, 2 blue)
};

class Queues : public ::testing::TestWithParam<QueueCase> {};

TEST_P(Queues, TakeTokens) {
    const QueueCase c = GetParam();
    NetRun run(c.net);
    run.engine.timestep(false);
    EXPECT_EQ(run.net.tra[1].aktiv, c.fires) << c.name;
    EXPECT_EQ(run.queue(1), c.left) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Queues,
    ::testing::Values(
        QueueCase{
            "fifo_bottom_colour", "p P 9 f\nm blue 3 red 2\nt t k(9)\nv P k(2) red\n", true, {{kBlue, 3}}},
        QueueCase{"fifo_colour_not_at_bottom",
                  "p P 9 f\nm blue 3 red 2\nt t k(9)\nv P k(1) blue\n",
                  false,
                  {{kRed, 2}, {kBlue, 3}}},
        QueueCase{"fifo_any_colour_crosses_clusters",
                  "p P 9 f\nm blue 3 red 2\nt t k(9)\nv P k(4) 0\n",
                  true,
                  {{kBlue, 1}}},
        QueueCase{"random_serves_any_cluster",
                  "p P 9 r\nm blue 3 red 2\nt t k(9)\nv P k(3) blue\n",
                  true,
                  {{kRed, 2}}},
        QueueCase{"random_serves_from_several_clusters",
                  "p P 9 r\nm blue 3 red 1 red 2\nt t k(9)\nv P k(3) red\n",
                  true,
                  {{kBlue, 3}}},
        QueueCase{"move_takes_what_is_there", "p P 9 f\nm red 3\nt t k(9)\nv P k(5) red *\n", true, {}},
        QueueCase{"test_at_most_fails", "p P 9 f\nm red 3\nt t k(9)\nv P k(2) red <\n", false, {{1, 3}}},
        QueueCase{"test_equal_passes", "p P 9 f\nm red 3\nt t k(9)\nv P k(3) red =\n", true, {{1, 3}}},
        QueueCase{"parallel_arcs_share_the_tokens",
                  "p P 9 f\nm red 1\nt t k(9)\nv P k(1) red\nv P k(1) red\n",
                  false,
                  {{1, 1}}},
        QueueCase{"parallel_arcs_take_in_turn",
                  "p P 9 f\nm red 3\nt t k(9)\nv P k(2) red\nv P k(1) red\n",
                  true,
                  {}},
        QueueCase{"parallel_move_gets_the_rest",
                  "p P 9 f\nm red 3\nt t k(9)\nv P k(2) red *\nv P k(2) red\n",
                  true,
                  {}},
        QueueCase{"parallel_test_sees_the_state_before",
                  "p P 9 f\nm red 2\nt t k(9)\nv P k(2) red =\nv P k(2) red\n",
                  true,
                  {}}));

TEST(Engine, OutputRoomWithReservations) {
    // r starts first (smaller priority) and reserves 1 in Q, which holds 3 of 5.
    const std::string head =
        "p S 9 f\nm 0 1\np Q 5 f\nm 0 3\n"
        "t r k(100) 0\nv S k(1) 0\nz Q k(1) 0\n"
        "t t k(100) 1\n";
    NetRun lossy(head + "z Q k(4) 0 *\n");
    lossy.engine.timestep(false);
    EXPECT_TRUE(lossy.net.tra[2].aktiv);
    EXPECT_EQ(lossy.net.kan[3].gewicht, 1u);
    EXPECT_EQ(lossy.net.kan[3].loss, 3u);
    NetRun full(head + "z Q k(2) 0\n");
    full.engine.timestep(false);
    EXPECT_FALSE(full.net.tra[2].aktiv);
    // Parallel output arcs see each other's room.
    NetRun parallel("p Q 3 f\nt t k(5)\nz Q k(2) 0\nz Q k(2) 0\n");
    parallel.engine.timestep(false);
    EXPECT_FALSE(parallel.net.tra[1].aktiv);
    // An overfull place has no room at all.
    NetRun overfull("p Q 2 f\nm 0 5\nt t k(5)\nz Q k(2) 0 *\n");
    overfull.engine.timestep(false);
    EXPECT_EQ(overfull.net.kan[1].gewicht, 0u);
    EXPECT_EQ(overfull.net.kan[1].loss, 2u);
}

TEST(Engine, UncoveredClusterIsTestedAgain) {
    // b waits for blue behind the red bottom cluster; a takes red and uncovers it in the same step.
    NetRun run("p P 9 f\nm blue 1 red 1\nt b k(1)\nv P k(1) blue\nt a k(1)\nv P k(1) red\n");
    run.run_to_end();
    EXPECT_EQ(run.engine.eos, RunEnd::Dead);
    EXPECT_EQ(run.net.pla[1].markierung, 0u);
    EXPECT_EQ(run.net.tra[1].throughput, 1);
}

TEST(Engine, UncoveredQueuesListTheirConsumersInArcOrder) {
    // s starts t at time 5. t's input list runs: a test arc on B, red from A, red from B, the
    // token from G. Taking red uncovers blue in A, then in B; B's first arc comes first, so B's
    // consumers (u, and t itself) are listed before A's consumer v.
    NetRun run(
        "p S 1 f\nm 0 1\np G 1 f\np B 9 f\nm blue 1 red 1\np A 9 f\nm blue 1 red 1\n"
        "t s k(5)\nv S k(1) 0\nz G k(1) 0\n"
        "t t k(1)\nv G k(1) 0\nv B k(1) red\nv A k(1) red\nv B k(0) 0 >\n"
        "t u k(1)\nv B k(1) blue\nt v k(1)\nv A k(1) blue\n");
    run.engine.timestep(false);  // s starts; t, u and v find no token
    while (!run.net.tra[2].aktiv && run.engine.eos == RunEnd::Running) run.engine.timestep(true);
    ASSERT_TRUE(run.net.tra[2].aktiv);
    const std::span<const Index> listed = run.engine.suspects();
    const auto u = std::find(listed.begin(), listed.end(), 3u);
    const auto v = std::find(listed.begin(), listed.end(), 4u);
    ASSERT_NE(u, listed.end());
    ASSERT_NE(v, listed.end());
    EXPECT_LT(u, v);
}

TEST(Engine, PrioritiesAndProbabilitiesDecideConflicts) {
    // Three transitions compete for one token that returns each time; priorities 2, 1, 1 and
    // probabilities 1, 1, 3: the second wins a quarter of the time, the first never.
    NetRun run(
        "p P 2 f\nm 0 1\n"
        "t a k(1) 2 1\nv P k(1) 0\nz P k(1) 0\n"
        "t b k(1) 1 1\nv P k(1) 0\nz P k(1) 0\n"
        "t c k(1) 1 3\nv P k(1) 0\nz P k(1) 0\n");
    for (int i = 0; i < 40000; ++i) run.engine.timestep(false);
    const double b = double(run.net.tra[2].throughput);
    const double c = double(run.net.tra[3].throughput);
    EXPECT_EQ(run.net.tra[1].throughput, 0);
    EXPECT_NEAR(b / (b + c), 0.25, 0.01);
    // Probabilities of 0, or below it, make the candidates equally likely.
    NetRun zero(
        "p P 2 f\nm 0 1\n"
        "t a k(1) 1 0\nv P k(1) 0\nz P k(1) 0\n"
        "t b k(1) 1 -2\nv P k(1) 0\nz P k(1) 0\n");
    for (int i = 0; i < 40000; ++i) zero.engine.timestep(false);
    const double a0 = double(zero.net.tra[1].throughput);
    EXPECT_NEAR(a0 / (a0 + double(zero.net.tra[2].throughput)), 0.5, 0.01);
}

TEST(Engine, ConflictsFollowEditsMadeBetweenSteps) {
    // Two equal transitions share the token until a pause in the run gives one a worse priority
    // or a larger probability; the next steps must see the record as it is now.
    NetRun run(
        "p P 2 f\nm 0 1\n"
        "t a k(1) 1 1\nv P k(1) 0\nz P k(1) 0\n"
        "t b k(1) 1 1\nv P k(1) 0\nz P k(1) 0\n");
    for (int i = 0; i < 2000; ++i) run.engine.timestep(false);
    EXPECT_GT(run.net.tra[1].throughput, 800);
    EXPECT_GT(run.net.tra[2].throughput, 800);
    run.net.tra[1].priority = 2;
    const std::int64_t a = run.net.tra[1].throughput;
    for (int i = 0; i < 2000; ++i) run.engine.timestep(false);
    EXPECT_LE(run.net.tra[1].throughput, a + 1);  // at most the firing under way when edited
    run.net.tra[1].priority = 1;
    run.net.tra[1].probability = 3;
    const double a1 = double(run.net.tra[1].throughput);
    const double b1 = double(run.net.tra[2].throughput);
    for (int i = 0; i < 40000; ++i) run.engine.timestep(false);
    const double da = double(run.net.tra[1].throughput) - a1;
    const double db = double(run.net.tra[2].throughput) - b1;
    EXPECT_NEAR(da / (da + db), 0.75, 0.01);
}

TEST(Engine, ACopiedRunGoesOnAsTheOriginalWouldHaveAfterTheOriginalIsGone) {
    // The reachability search keeps copies of a run and goes on from them later; a copy, or a copy
    // moved on, must not lean on the engine it was copied from.
    const char* const text =
        "p P 3 f\nm 0 2\np Q 2 f\n"
        "t a e(3) 1 1\nv P k(1) 0\nz Q k(1) 0\n"
        "t b e(2) 1 2\nv P k(1) 0\nz Q k(1) 0\n"
        "t c e(4)\nv Q k(1) 0\nz P k(1) 0\n";
    Net net = read_net(text);
    std::optional<Engine> copy;
    std::optional<Engine> moved;
    {
        const auto original = std::make_unique<Engine>(net);
        original->rng.startseed = 21;
        initrnd(original->rng);
        original->initsim(false);
        for (int i = 0; i < 300; ++i) original->timestep(false);
        copy.emplace(*original);
        Engine other(*original);
        moved.emplace(std::move(other));
    }
    const Net at_copy = net;
    for (Engine* run : {&*copy, &*moved}) {
        net = at_copy;
        NetRun reference(text);
        for (int i = 0; i < 600; ++i) reference.engine.timestep(false);
        for (int i = 0; i < 300; ++i) run->timestep(false);
        EXPECT_EQ(run->time, reference.engine.time);
        EXPECT_EQ(run->event, reference.engine.event);
        for (Index t = 1; t <= 3; ++t) EXPECT_EQ(net.tra[t].throughput, reference.net.tra[t].throughput) << t;
        for (Index p = 1; p <= 2; ++p) EXPECT_EQ(net.pla[p].markierung, reference.net.pla[p].markierung) << p;
    }
    EXPECT_GT(copy->event, 600);
}

// A fast run steps the engine in calls whose size follows the clock: whatever the sizes, each call
// ends where a step of a run stepped a step at a time ends, at the same time (which every draw of a
// delay moves).
TEST(Engine, ARunIsTheSameInCallsOfAnySize) {
    const char* const text =
        "p P 3 f\nm 0 2\np Q 2 f\n"
        "t a e(3) 1 1\nv P k(1) 0\nz Q k(1) 0\n"
        "t b e(2) 1 2\nv P k(1) 0\nz Q k(1) 0\n"
        "t c e(4)\nv Q k(1) 0\nz P k(1) 0\n";
    std::map<std::int64_t, Comp> steps;  // event count -> time after each step
    NetRun stepped(text);
    while (stepped.engine.event < 40000) {  // past where the largest call may end
        stepped.engine.timestep(false);
        steps[stepped.engine.event] = stepped.engine.time;
    }
    for (const std::int64_t size : {1, 16, 1000, 16384}) {
        NetRun run(text);
        int calls = 0;
        while (run.engine.event < 20000) {
            run.engine.timesteps(size);
            ++calls;
            const auto at = steps.find(run.engine.event);
            ASSERT_NE(at, steps.end()) << size << ": a call ended inside a step";
            ASSERT_EQ(at->second, run.engine.time) << size << " at event " << run.engine.event;
        }
        EXPECT_GE(calls, 20000 / (size + 2)) << size;
    }
}

TEST(Engine, StepModesAndTheEnd) {
    NetRun dead("p P 1 f\n");
    dead.engine.timestep(false);
    EXPECT_EQ(dead.engine.eos, RunEnd::Dead);
    EXPECT_EQ(dead.engine.takt, 0);
    NetRun failing("p P 1 f\nt t k(1)\nv P k(1) 0\n");
    failing.engine.timestep(true);  // a step without any event ends the run
    EXPECT_EQ(failing.engine.eos, RunEnd::Dead);
    EXPECT_EQ(failing.engine.takt, 1);
    // Two completions at one time: one Event call takes one of them.
    NetRun two("t a k(4)\nt b k(4)\n");
    two.engine.timestep(false);  // both start
    EXPECT_EQ(two.engine.event, 2);
    two.engine.timestep(true);
    EXPECT_EQ(two.engine.event, 3);
    EXPECT_EQ(two.engine.stepphase, 1);
    two.engine.timestep(true);
    EXPECT_EQ(two.engine.event, 4);
    EXPECT_EQ(two.engine.time, 4);
    EXPECT_EQ(two.engine.takt, 2);
}

TEST(Engine, DelaysBeyondTheTimeRangeEndTheRun) {
    for (const char* net : {"t t k(3e38)\n", "t t e(3e38)\n", "t a k(9.2e18)\nt b k(9.2e18)\nv P k(1) 0\n"}) {
        NetRun run(std::string("p P 1 f\nm 0 1\n") + net);
        run.run_to_end();
        EXPECT_EQ(run.engine.eos, RunEnd::TimeRange) << net;
    }
    NetRun negative("t t n(-1000,1)\n");  // a delay below 0 is 0
    negative.engine.timestep(false);
    negative.engine.timestep(false);
    EXPECT_EQ(negative.engine.time, 0);
    EXPECT_EQ(negative.engine.event, 3);
}

TEST(Engine, AFiringEndingNearTheEndOfTheTimeRangeEndsWithinIt) {
    // 2^63 - 1000 + 600 lies within the clock's range, but as a Double the sum rounds up to 2^63:
    // the end of the firing that the statistics keep is then the range's last time.
    NetRun run("t t k(600)\n");
    const Comp last = std::numeric_limits<Comp>::max();
    run.engine.time = last - 999;
    run.engine.timestep(false);
    const auto due = run.engine.calendar();
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].zeit, last - 399);
    EXPECT_EQ(run.net.tra[1].nexttime, last);
}

TEST(Engine, SettlingRestartsTheClock) {
    NetRun run("s 100\nt a k(30)\nt b k(7)\n");
    EXPECT_EQ(run.engine.time, 0);
    EXPECT_EQ(run.engine.maxauto, 105);  // b's last step before reaching 100 ended at 105
    const auto due = run.engine.calendar();
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].zeit, 7);   // b completes at 112
    EXPECT_EQ(due[1].zeit, 15);  // a completes at 120
    EXPECT_EQ(run.engine.event, 0);
    EXPECT_EQ(run.net.tra[1].throughput, 0);
}

TEST(Engine, MeasuresOfPlacesAndTransitions) {
    NetRun run("p P 9 f\nm 0 5\np Q 9 f\nt a k(10)\nz Q k(2) 0 *\n");
    EXPECT_EQ(point(run.net, run.engine.watch, 0, 2, 1), -1);
    EXPECT_EQ(point(run.net, run.engine.watch, 0, 6, 1), -1);
    EXPECT_EQ(point(run.net, run.engine.watch, 0, 1, 1), 0);
    EXPECT_EQ(point(run.net, run.engine.watch, 0, 13, 2), -1);
    for (int i = 0; i < 4; ++i) run.engine.timestep(false);
    const Comp now = run.engine.time;
    ASSERT_EQ(now, 30);
    // A place that never changed still counts its tokens over the whole time.
    EXPECT_FLOAT_EQ(point(run.net, run.engine.watch, now, 20, 1), 5);
    // Q: 2 tokens from time 10, 4 from time 20, then 6 at 30 (before the integral sees them).
    EXPECT_FLOAT_EQ(point(run.net, run.engine.watch, now, 20, 2), (2 * 10 + 4 * 10) / 30.0f);
    EXPECT_FLOAT_EQ(point(run.net, run.engine.watch, now, 1, 1), 4);
    EXPECT_EQ(point(run.net, run.engine.watch, now, 18, 2), -1);
}

TEST(Engine, LongDelaysAreMeasuredWhole) {
    // Delays beyond 2^24 have more digits than a Single: the statistics must see the delay that was
    // scheduled, so that a transition that starts again at once was idle for no time at all.
    NetRun run("p P 2 f\nm 0 1\nt a e(40000000)\nv P k(1) 0\nz P k(1) 0\n");
    DrawContext draw = run.engine.draw();
    double delays = 0;
    for (int i = 0; i < 40; ++i) {
        run.engine.timestep(false);  // a completion, and at once the next activation
        const auto due = run.engine.calendar();
        ASSERT_EQ(due.size(), 1u);
        const Comp delay = due[0].zeit - run.engine.time;
        delays += double(delay);
        EXPECT_EQ(run.net.tra[1].nexttime, due[0].zeit);
        EXPECT_EQ(vpoint(run.net, run.engine.watch, run.engine.time, draw, 2, 1), float(delay));
        if (i > 0) {
            EXPECT_EQ(vpoint(run.net, run.engine.watch, run.engine.time, draw, 3, 1), 0);
        }
    }
    EXPECT_EQ(run.net.tra[1].utilisation, delays);
}

TEST(Engine, DistanceObservationsOnlyWhenTokensPassedOrWereLost) {
    // Q has room for 2: the first completion passes 2, the next ones lose 2 each.
    NetRun run("p Q 2 f\nt a k(10)\nz Q k(2) 0 *\n");
    run.engine.watch.messnr = 1;
    run.engine.watch.fxy2 = 5;
    int passages = 0;
    for (int i = 0; i < 8; ++i) {
        run.engine.watch.match = false;
        run.engine.timestep(false);
        passages += run.engine.watch.match;
    }
    EXPECT_EQ(passages, 1);
    EXPECT_GT(run.net.pla[1].loss, 0);
}

class Recorder : public EngineObserver {
  public:
    void showevent(Index t) override { shown.push_back(t); }
    void wait_ms(std::int64_t ms) override { waited.push_back(ms); }
    SettlingAnswer break_settling(bool) override {
        return ++questions > 3 ? SettlingAnswer::Break : SettlingAnswer::NoInput;
    }
    void eosmessage() override {}
    void execprog(const std::string& program, const std::string& arguments) override {
        programs.push_back(program + "|" + arguments);
    }
    std::int64_t ticks() override { return clock++ / 50; }
    std::vector<Index> shown;
    std::vector<std::int64_t> waited;
    std::vector<std::string> programs;
    int questions = 0;
    std::int64_t clock = 0;
};

TEST(Engine, ObserverSeesEventsProgramsAndTheBenchmark) {
    Recorder observer;
    NetRun run("p P 9 f\nm 0 2\nt #PROG k(4)\nv P k(1) 0\nt plain cshape(0,0,2)\n", &observer);
    run.engine.getspeed();
    EXPECT_TRUE(observer.programs.empty());  // nothing starts during the benchmark
    EXPECT_GT(run.engine.speed, 0);
    EXPECT_EQ(run.engine.seqnr, 0u);  // the benchmark leaves the sequential tables as they were
    initrnd(run.engine.rng);
    run.engine.initsim(false);
    run.engine.steptyp = StepType::RunSlow;
    run.engine.display = DisplaySettings{1, 0.5};
    run.engine.timestep(false);
    EXPECT_EQ(observer.programs, std::vector<std::string>{"PROG.exe|"});
    EXPECT_EQ(observer.shown.size(), 2u);
    ASSERT_FALSE(observer.waited.empty());
    EXPECT_EQ(observer.waited.back(), 2000);  // 4 time units ahead at half a second each
    run.engine.steptyp = StepType::RunFast;
    run.engine.timestep(false);
    EXPECT_EQ(observer.shown.size(), 2u);
}

TEST(Engine, ADelayBeyondTheClocksRangeIsTheLongestWaitNotNone) {
    // 1e20 seconds a time unit are more milliseconds than a wait can count.
    Recorder observer;
    NetRun run("p P 9 f\nm 0 2\nt a k(4)\nv P k(1) 0\n", &observer);
    initrnd(run.engine.rng);
    run.engine.initsim(false);
    run.engine.steptyp = StepType::RunSlow;
    run.engine.display = DisplaySettings{1, 1e20};
    run.engine.timestep(false);
    ASSERT_FALSE(observer.waited.empty());
    EXPECT_GT(observer.waited.back(), std::int64_t{1} << 60);
}

TEST(Engine, ABreakOfAutomaticSettlingEndsThatOneAndTheNextRunSettlesAgain) {
    Recorder observer;  // confirms the fourth question and every one after it
    NetRun run("p P 9 f\nm 0 2\nt a k(4)\nv P k(1) 0\nz P k(1) 0\n", &observer);
    run.engine.watch.fxy = 8;  // a place measure of P
    run.engine.initsim(true);
    EXPECT_EQ(observer.questions, 4);
    run.engine.initsim(true);
    EXPECT_EQ(observer.questions, 5);
}

TEST(Engine, BreakingOffSettlingSetsItToZero) {
    Recorder observer;
    NetRun run("s 1000\nt a k(10)\n", &observer);
    EXPECT_EQ(run.net.settle, 0);
    EXPECT_EQ(run.engine.maxauto, 30);  // the fourth step was the last
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

class Ending : public Recorder {
  public:
    void eosmessage() override { ++messages; }
    SettlingAnswer break_settling(bool) override { return SettlingAnswer::NoInput; }
    int messages = 0;
};

TEST(AutoSettling, StopsWhenTheMarkingShowsNoTrend) {
    Ending observer;
    Net net = read_net(
        "p source 2 f\nm 0 1\np queue 65535 f\np idle 2 f\nm 0 1\n"
        "t arrive e(100)\nv source k(1) 0\nz source k(1) 0\nz queue k(1) 0\n"
        "t serve e(50)\nv queue k(1) 0\nv idle k(1) 0\nz idle k(1) 0\n");
    Engine engine(net, &observer);
    engine.watch.fxy = 20;
    engine.watch.messnr = 2;
    initrnd(engine.rng);
    engine.initsim(true);
    EXPECT_EQ(engine.time, 0);
    EXPECT_GT(engine.maxauto, 0);
    EXPECT_EQ(net.pla[2].throughput, 0);
    EXPECT_EQ(observer.messages, 0);
}

TEST(AutoSettling, EndOfRunBreaksItOff) {
    Ending observer;
    // The place fills up steadily and then the net is dead.
    Net net = read_net("p P 100 f\nt gen k(1)\nz P k(1) 0\n");
    Engine engine(net, &observer);
    engine.watch.fxy = 1;  // a transition measure of gen, which has no input arc: its output place
    engine.watch.messnr = 1;
    initrnd(engine.rng);
    engine.initsim(true);
    EXPECT_EQ(observer.messages, 1);
    EXPECT_EQ(engine.eos, RunEnd::Dead);
    EXPECT_EQ(net.pla[1].markierung, 100u);
    // Without any arc there is nothing to watch, and nothing runs.
    Net bare = read_net("t lonely k(1)\n");
    Engine idle(bare, &observer);
    idle.watch.fxy = 1;
    idle.initsim(true);
    EXPECT_EQ(idle.event, 0);
    EXPECT_EQ(bare.tra[1].test, true);
    // An arc's third weight parameter as a variable means fixed settling instead.
    Net fixed = read_net("s 10\np P 100 f\nt gen k(1)\nz P k(1) 0\n");
    fixed.varx.kind = 9;
    Engine settled(fixed, &observer);
    settled.watch.fxy = 1;
    settled.initsim(true);
    EXPECT_EQ(settled.maxauto, 10);
    EXPECT_EQ(observer.messages, 1);
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

/// Which transition the replay of the reachability search starts from a node whose last tried
/// transition is previous; transitions 2, 5 and 7 have the best priority.
Index replayed(Index previous, Index postn) {
    std::string text;
    for (int t = 1; t <= 7; ++t)
        text += "t T" + std::to_string(t) + " k(1) " + (t == 2 || t == 5 || t == 7 ? "0" : "1") + "\n";
    Net net = read_net(text);
    net.nod.resize(3);
    net.nod[1].posttrans = Index(previous);
    net.nod[0].posttrans = 4;  // the path to node 0 went on with T4
    Engine engine(net);
    initrnd(engine.rng);
    engine.initsim(false);
    engine.anac = true;
    engine.expanding = 1;
    engine.postn = postn;
    engine.timestep(false);
    Index active = 0;
    for (Index t = 1; t <= net.ntra(); ++t) {
        if (net.tra[t].aktiv) {
            EXPECT_EQ(active, 0u) << "one activation per step";
            active = t;
        }
    }
    return active;
}

TEST(Engine, ReplayFollowsTheSearch) {
    EXPECT_EQ(replayed(3, 1), 5u);  // the smallest best-priority transition above the last one
    EXPECT_EQ(replayed(7, 1), 7u);  // none above: the last one stays
    EXPECT_EQ(replayed(0, 1), 2u);
    EXPECT_EQ(replayed(3, 0), 4u);  // on the path to a node, its recorded transition
}

}  // namespace
}  // namespace quorla::testing
