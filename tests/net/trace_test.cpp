// Whole runs from seed 21 against logs recorded by an independent engine, byte for byte.
#include "net/eventlog.h"
#include "net/trace_support.h"

namespace quorla::testing {
namespace {

class Trace : public ::testing::TestWithParam<const char*> {};

TEST_P(Trace, LogMatchesRecordedRun) {
    const std::string name = GetParam();
    Net net = read_net(data_file(name + ".pel"));
    LogObserver observer(net);
    Engine run(net, &observer);
    observer.attach(run);
    run.rng.startseed = 21;
    initrnd(run.rng);
    run.initsim(false);
    run.steptyp = StepType::Step;
    observer.log = log_header(net, true);
    for (int steps = 0; run.eos == RunEnd::Running && steps < 100000; ++steps) run.timestep(false);
    EXPECT_EQ(run.eos, RunEnd::Dead);
    const std::string expected = data_file(name + ".log");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(observer.log, expected);
}

INSTANTIATE_TEST_SUITE_P(KnownRuns, Trace,
                         ::testing::Values("conflicts", "delays", "parallel", "queues", "tables"));

}  // namespace
}  // namespace quorla::testing
