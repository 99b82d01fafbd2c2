// Replicated estimation against queueing theory, and its stopping rule, breaks and ends.
#include "analysis/estimation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "netfixture.h"

namespace quorla::test {
namespace {

// Poisson arrivals at mean distance 100 and one exponential server of mean 50: utilisation 0.5
// and a mean of 0.5 waiting (the token in service has left the queue).
const char* const kMM1 =
    "p queue 65535 r\n"
    "t arrive e(100)\n"
    "z queue k(1) 1\n"
    "t serve e(50)\n"
    "v queue k(1) 1\n";

struct Bench {
    Net net;
    Engine engine{net};
    EstimationSettings settings;
    explicit Bench(const char* text) : net(load_net(text)) {}
    Estimate estimate(int fxy, Index e, RunControl& control) {
        engine.watch.fxy = std::uint8_t(fxy);
        engine.watch.messnr = e;
        return getsample(engine, net, settings, control);
    }
};

TEST(Estimation, MM1UtilisationAndQueueLengthWithinTheExactnessAsked) {
    struct Case {
        int fxy;
        const char* element;
        double theory;
    };
    for (const Case c : {Case{6, "serve", 0.5}, Case{20, "queue", 0.5}}) {
        Bench s(kMM1);
        s.settings.prober = Probe::ModelTime;
        s.settings.stepevents = 20000;
        s.settings.settlingc = false;
        s.settings.exactw = kExactness[4].factor;  // 5 %
        SilentControl control;
        const Index e = c.fxy <= 6 ? transition_nr(s.net, c.element) : place_nr(s.net, c.element);
        const Estimate est = s.estimate(c.fxy, e, control);
        ASSERT_EQ(est.outcome, RunOutcome::Done);
        EXPECT_GE(est.runs, kMinRuns);
        // Twice the half-width of the 95 % interval the rule asked for.
        EXPECT_NEAR(est.ex, c.theory, 2 * 0.05 * c.theory) << c.element;
        EXPECT_GE(double(est.runs), std::trunc(est.dx * s.settings.exactw / (est.ex * est.ex)));
    }
}

TEST(Estimation, RunCountsOfTheStoppingRule) {
    // "?  %" asks for a single run; a measure that is 0 in every run stops after seven.
    Bench once(kMM1);
    once.settings.exactw = 0;
    once.settings.prober = Probe::ModelTime;
    SilentControl control;
    EXPECT_EQ(once.estimate(6, 2, control).runs, 1);

    Bench zero(kMM1);
    zero.settings.prober = Probe::ModelTime;
    zero.settings.exactw = kExactness[6].factor;
    const Estimate est = zero.estimate(14, 1, control);  // LossSum of a place that loses nothing
    EXPECT_EQ(est.ex, 0);
    EXPECT_EQ(est.runs, kMinRuns);
}

TEST(Estimation, RequiredRunsAreNotCutTo16Bits) {
    // Service times of mean 0.3, rounded: mostly 0, sometimes 1. Their relative variance is about 4,
    // so 1 % asks for some 150000 single-observation runs.
    Bench s("p queue 65535 r\nm 1 1\nt serve e(0.3)\nv queue k(1) 1\nz queue k(1) 1\n");
    s.settings.exactw = kExactness[6].factor;
    s.settings.stepevents = 1;
    s.settings.settlingc = false;
    SilentControl control;
    const Estimate est = s.estimate(4, 1, control);
    ASSERT_EQ(est.outcome, RunOutcome::Done);
    EXPECT_GT(est.runs, 65535);
    EXPECT_GE(double(est.runs), std::trunc(est.dx * s.settings.exactw / (est.ex * est.ex)));
    EXPECT_GT(est.dx, 0);
}

TEST(Estimation, UndefinedMeasureGivesMinusOneAfterOneRun) {
    Bench s(kMM1);
    s.settings.stepevents = 0;  // a counting probe below 1 makes no step: read at time 0
    SilentControl control;
    const Estimate est = s.estimate(6, 2, control);
    EXPECT_EQ(est.outcome, RunOutcome::Done);
    EXPECT_EQ(est.ex, -1);
    EXPECT_EQ(est.runs, 1);
    EXPECT_EQ(s.engine.event, 0);
}

TEST(Estimation, BreakAndEndAreResultsOfTheirOwn) {
    Bench broken(kMM1);
    CountingControl stop(50);
    EXPECT_EQ(broken.estimate(6, 2, stop).outcome, RunOutcome::Broken);
    EXPECT_EQ(stop.messages, 0);

    // One token, one firing: the net ends before its hundred observations.
    Bench dead("p a 1 r\nm 1 1\nt once k(1)\nv a k(1) 1\n");
    CountingControl control;
    EXPECT_EQ(dead.estimate(6, 1, control).outcome, RunOutcome::Ended);
    EXPECT_EQ(control.messages, 1);
}

/// Counts the end-of-run messages that the engine gives its observer.
struct EndCounter : EngineObserver {
    int messages = 0;
    void showevent(Index) override {}
    void wait_ms(std::int64_t) override {}
    SettlingAnswer break_settling(bool) override { return SettlingAnswer::NoInput; }
    void eosmessage() override { ++messages; }
    void execprog(const std::string&, const std::string&) override {}
    std::int64_t ticks() override { return 0; }
};

TEST(Estimation, ANetThatEndsWhileSettlingIsAnnouncedOnce) {
    // The token leaves in the first firing: automatic settling sees the net end, and the run with it.
    for (const bool automatic : {true, false}) {
        Net net = load_net("p a 1 r\nm 1 1\nt once k(1)\nv a k(1) 1\n");
        net.settle = 10;
        EndCounter screen;
        Engine engine(net, &screen);
        engine.watch.fxy = 20;
        engine.watch.messnr = 1;
        EstimationSettings settings;
        settings.settlingc = automatic;
        CountingControl control;
        EXPECT_EQ(getsample(engine, net, settings, control).outcome, RunOutcome::Ended);
        EXPECT_EQ(screen.messages + control.messages, 1) << automatic;
    }
}

/// Answers the settling's questions from a script: the n-th question (counted from 1) gets the
/// answer given, every other finds no input.
struct SettlingScript : EngineObserver {
    int asked = 0;
    int settlings = 0;
    int answer_at = 0;
    SettlingAnswer answer = SettlingAnswer::NoInput;
    int asked_after_answer = 0;
    void showevent(Index) override {}
    void wait_ms(std::int64_t) override {}
    void begin_settling(bool) override { ++settlings; }
    SettlingAnswer break_settling(bool) override {
        if (++asked == answer_at) return answer;
        if (answer_at != 0 && asked > answer_at) ++asked_after_answer;
        return SettlingAnswer::NoInput;
    }
    void eosmessage() override {}
    void execprog(const std::string&, const std::string&) override {}
    std::int64_t ticks() override { return 0; }
};

/// Confirms the run's own break question whenever it is asked.
struct ConfirmingControl : SilentControl {
    int asked = 0;
    bool confirm_break() override { return ++asked > 0; }
};

TEST(Estimation, EveryRunSettlesAgainAfterABreakOfTheFirstOnesSettling) {
    for (const bool automatic : {true, false}) {
        Net net = load_net(kMM1);
        net.settle = 5000;
        SettlingScript screen;
        screen.answer_at = 3;
        screen.answer = SettlingAnswer::Break;
        Engine engine(net, &screen);
        engine.watch.fxy = 20;
        engine.watch.messnr = 1;
        EstimationSettings settings;
        settings.settlingc = automatic;
        settings.settlingf = false;  // each run starts afresh, and settles
        SilentControl control;
        const Estimate est = getsample(engine, net, settings, control);
        ASSERT_EQ(est.outcome, RunOutcome::Done) << automatic;
        ASSERT_GE(est.runs, kMinRuns);
        // A broken automatic settling ends that one; a broken fixed one sets the time to 0.
        EXPECT_EQ(screen.settlings, automatic ? est.runs : 1) << automatic;
        EXPECT_EQ(net.settle, automatic ? 5000 : 0) << automatic;
        if (automatic) {
            EXPECT_GT(screen.asked_after_answer, 15 * (est.runs - 1));
        }
    }
}

TEST(Estimation, AKeyDeclinedForTheSettlingReachesTheRunsOwnBreak) {
    for (const bool automatic : {true, false}) {
        Net net = load_net(kMM1);
        net.settle = 5000;
        SettlingScript screen;
        screen.answer_at = 3;
        screen.answer = SettlingAnswer::GoOn;
        Engine engine(net, &screen);
        engine.watch.fxy = 20;
        engine.watch.messnr = 1;
        EstimationSettings settings;
        settings.settlingc = automatic;
        ConfirmingControl control;
        const Estimate est = getsample(engine, net, settings, control);
        EXPECT_EQ(est.outcome, RunOutcome::Broken) << automatic;
        EXPECT_EQ(est.runs, 1) << automatic;
        EXPECT_EQ(control.asked, 1) << automatic;
        EXPECT_EQ(screen.asked_after_answer, 0) << automatic;  // the settling ended there
        EXPECT_EQ(net.settle, 5000) << automatic;              // the settling time was not the answer
        EXPECT_TRUE(engine.run_broken);
        // Declined there too, the run goes on: a later run does not start broken.
        engine.initsim(false);
        EXPECT_FALSE(engine.run_broken);
    }
}

}  // namespace
}  // namespace quorla::test
