// Long runs of queueing nets against queueing theory.
#include <cmath>

#include <gtest/gtest.h>

#include "net/engine.h"
#include "net/trace_support.h"

namespace quorla::testing {
namespace {

/// Runs a net from a seed until its clock passes until.
void run_until(Engine& engine, Comp until, std::int64_t seed) {
    engine.rng.startseed = seed;
    initrnd(engine.rng);
    engine.initsim(false);
    while (engine.eos == RunEnd::Running && engine.time < until) engine.timestep(false);
}

// Arrivals every 100 on average into an unbounded queue, one server taking 80 on average; in two
// forms: with a source place and an idle place, and as the bare queue (a transition without input
// arcs starts again as soon as it completes, and one firing at a time makes serve a single server).
struct QueueForm {
    const char* text;
    Index queue;  // the place where customers wait
};
constexpr QueueForm kMM1[] = {
    {"p source 2 f\nm 0 1\np queue 65535 f\np idle 2 f\nm 0 1\n"
     "t arrive e(100)\nv source k(1) 0\nz source k(1) 0\nz queue k(1) 0\n"
     "t serve e(80)\nv queue k(1) 0\nv idle k(1) 0\nz idle k(1) 0\n",
     2},
    {"p queue 65535 f\nt arrive e(100)\nz queue k(1) 0\nt serve e(80)\nv queue k(1) 0\n", 1},
};

TEST(Theory, MM1UtilisationAndQueueLength) {
    for (const QueueForm& form : kMM1) {
        SCOPED_TRACE(form.text);
        Net net = read_net(form.text);
        Engine engine(net);
        run_until(engine, 20'000'000, 4711);
        const double rho = 0.8;
        // The server is busy rho of the time; rho^2 / (1 - rho) customers wait on average.
        EXPECT_NEAR(point(net, engine.watch, engine.time, 6, 2), rho, 0.02);
        EXPECT_NEAR(point(net, engine.watch, engine.time, 20, form.queue), rho * rho / (1 - rho), 0.3);
        EXPECT_NEAR(point(net, engine.watch, engine.time, 11, form.queue), 0.01, 0.0005);
    }
}

// The same queue with room for four waiting customers: an arrival finding them all is lost.
constexpr const char* kMM1K =
    "p source 2 f\nm 0 1\np door 9 f\np queue 4 f\np idle 2 f\nm 0 1\n"
    "t arrive e(100)\nv source k(1) 0\nz source k(1) 0\nz door k(1) 0\n"
    "t enter k(0)\nv door k(1) 0\nz queue k(1) 0 *\n"
    "t serve e(80)\nv queue k(1) 0\nv idle k(1) 0\nz idle k(1) 0\n";

TEST(Theory, MM1KLossProbability) {
    Net net = read_net(kMM1K);
    Engine engine(net);
    run_until(engine, 20'000'000, 815);
    const double rho = 0.8;
    const int k = 5;  // four waiting and one in service
    const double expected = (1 - rho) * std::pow(rho, k) / (1 - std::pow(rho, k + 1));
    EXPECT_NEAR(point(net, engine.watch, engine.time, 17, 3), expected, 0.006);
}

}  // namespace
}  // namespace quorla::testing
