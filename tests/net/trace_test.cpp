// Whole runs from seed 21 against the logs and statistics tables recorded by an independent
// engine, byte for byte.
#include "base/numtext.h"
#include "net/eventlog.h"
#include "net/trace_support.h"

namespace quorla::testing {
namespace {

/// s padded with blanks or cut to exactly n characters.
std::string fit(const std::string& s, std::size_t n) {
    // Cutting first keeps the padding count below from going negative: out is never longer than n,
    // so n - out.size() cannot wrap around.
    std::string out = s.substr(0, n);
    return out + std::string(n - out.size(), ' ');
}

/// The statistics table of all places or all transitions, written as the shell's Test menu does,
/// to check the measures against the recorded runs.
std::string statistics_table(Net& net, const Engine& run, bool places, const std::string& file) {
    const std::string rule(79, '-');
    const Index n = places ? net.npla() : net.ntra();
    // Measures are numbered through both tables: 1 to 6 belong to transitions, 7 to 20 to places.
    // The same number picks the name and the value.
    const int first = places ? 7 : 1;
    const int last = places ? 20 : 6;
    std::string out;
    // The recorded tables are read in binary mode and compared byte for byte, so the line ends
    // must be CR LF here too.
    auto line = [&out](const std::string& text) { out += text + "\r\n"; };
    // Five columns to a block: 7 places give blocks 1-5 and 6-7. The test s == 1 still writes one
    // header and rule when the net has no elements.
    for (Index s = 1; s == 1 || s <= n; s += 5) {
        const Index e = std::min<Index>(s + 4, n);
        std::string header = places ? "Placename        " : "Transitionname   ";
        for (Index i = s; i <= e; ++i) header += fit(places ? net.pla[i].name : net.tra[i].name, 10);
        line(header);
        line(rule);
        for (int m = first; m <= last && n > 0; ++m) {
            std::string text = fit(kMessname[m], 15) + "  ";
            for (Index i = s; i <= e; ++i) {
                const float v = point(net, run.watch, run.time, m, i);
                // A negative value leaves its column blank, at full width so that later columns
                // stay aligned.
                text += v < 0 ? std::string(10, ' ') : fit(xstr(v, 8, 3), 10);
            }
            line(text);
        }
        line("");
    }
    const int blank = places ? 7 : 3;
    for (int i = 0; i < blank; ++i) line("");
    line(rule);
    line(" Model: " + file + "    Time: " + xstr(double(run.time), 12, 0) +
         "    Event: " + std::to_string(run.event) + "    Step: " + std::to_string(run.takt));
    line(rule);
    for (int i = 0; i < blank; ++i) line("");
    return out;
}

class Trace : public ::testing::TestWithParam<const char*> {};

TEST_P(Trace, LogAndTablesMatchRecordedRun) {
    const std::string name = GetParam();
    Net net = read_net(data_file(name + ".pel"));
    LogObserver observer(net);
    Engine run(net, &observer);
    // Engine and observer refer to each other, so the engine is attached after both exist, and
    // before the first event, because showevent dereferences it.
    observer.attach(run);
    run.rng.startseed = 21;
    initrnd(run.rng);
    run.initsim(false);
    run.steptyp = StepType::Step;
    // Assigned, not appended: the log starts with the header whatever was logged before.
    observer.log = log_header(net, true);
    // The cap ends a run that never dies; eos is then still Running and the next check fails.
    for (int steps = 0; run.eos == RunEnd::Running && steps < 100000; ++steps) run.timestep(false);
    EXPECT_EQ(run.eos, RunEnd::Dead);
    const std::string expected = data_file(name + ".log");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(observer.log, expected);
    EXPECT_EQ(statistics_table(net, run, true, name + ".pel"), data_file(name + ".places.tst"));
    EXPECT_EQ(statistics_table(net, run, false, name + ".pel"), data_file(name + ".transitions.tst"));
}

TEST(LogEntry, CountsBeyondTheirFieldAreWrittenWhole) {
    Net net = read_net("p A 5 f\nt t1 k(1)\nv A k(1) 0\n");
    Engine run(net);
    run.event = 123456, run.takt = 99999, run.time = 4294967296;
    EXPECT_EQ(log_entry(net, run, 1, true), "123456 99999 4294967296 t1       off (0)\r\n");
    // Short numbers are padded to six characters, while 123456 above fills its field and still
    // gets a separating blank.
    run.event = 12, run.takt = 3, run.time = 0;
    EXPECT_EQ(log_entry(net, run, 1, true), "12    3     0     t1       off (0)\r\n");
    run.time = 1234567890123;  // beyond the 12 characters of the log without markings
    EXPECT_EQ(log_entry(net, run, 1, false), "12           3            1234567890123 t1       off\r\n");
}

// Each name needs four recorded files: .pel, .log, .places.tst and .transitions.tst.
INSTANTIATE_TEST_SUITE_P(KnownRuns, Trace,
                         ::testing::Values("conflicts", "delays", "parallel", "queues", "tables"));

}  // namespace
}  // namespace quorla::testing
