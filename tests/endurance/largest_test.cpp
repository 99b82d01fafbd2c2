// The largest model of each build: it loads, runs, saves and exports; one element more is refused
// as a syntax error at that line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "endurance/bignet.h"
#include "export/exportnet.h"
#include "net/engine.h"
#include "net/modelreader.h"
#include "net/modelwriter.h"

namespace quorla::testing {
namespace {

struct Build {
    const char* name;
    bool pmode;
    std::int64_t free_block;
    Index count;  // the element count per array that the build announces
};

const Build kBuilds[] = {{"quorla", true, QUORLA_PMODE_FREE_BLOCK, 32000},
                         {"quorla_real", false, QUORLA_REAL_FREE_BLOCK, 1000}};

const TableSource no_tables = [](std::string_view) { return std::nullopt; };

Capacities capacities(const Build& b) {
    const std::optional<Index> n = array_count(b.free_block, b.pmode);
    EXPECT_EQ(n, b.count);
    return Capacities::from_count(n.value_or(0));
}

std::optional<SyntaxError> read_into(Net& net, const Capacities& cap, const std::string& text) {
    net.capacity = cap;
    return read_model(text, net, no_tables);
}

/// Tokens in places plus one for each firing transition: the ring neither makes nor loses any.
std::int64_t tokens_in_ring(const Net& net) {
    std::int64_t sum = 0;
    for (Index p = 1; p <= net.npla(); ++p) sum += net.pla[p].markierung;
    for (Index t = 1; t <= net.ntra(); ++t) sum += net.tra[t].aktiv ? 1 : 0;
    return sum;
}

/// Takes a WinPetri file in pieces and keeps only its size and the matrix rows asked for: the matrix of
/// the largest model is far too big to hold.
class MatrixRows final : public ExportSink {
  public:
    explicit MatrixRows(std::vector<Index> keep) : keep_(std::move(keep)) {}
    [[nodiscard]] bool write(std::string_view bytes) override {
        size += bytes.size();
        while (!bytes.empty()) {
            const std::size_t end = std::min(bytes.find('\n'), bytes.size());
            const Index place = line_ >= 2 ? line_ - 1 : 0;
            if (std::find(keep_.begin(), keep_.end(), place) != keep_.end())
                rows[place].append(bytes.substr(0, end));
            if (end == bytes.size()) break;
            ++line_;
            bytes.remove_prefix(end + 1);
        }
        return true;
    }
    std::uintmax_t size = 0;
    std::map<Index, std::string> rows;  // place number to its row

  private:
    std::vector<Index> keep_;
    Index line_ = 0;  // lines ended so far: the rows of the places begin after two
};

/// The cells of a matrix row, each followed by a blank.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::istringstream in(row);
    for (std::string c; in >> c;) out.push_back(c);
    return out;
}

class Largest : public ::testing::TestWithParam<Build> {};

TEST_P(Largest, LoadsRunsSavesAndExports) {
    const Capacities cap = capacities(GetParam());
    const std::string text = ring_model(cap);
    Net net;
    ASSERT_FALSE(read_into(net, cap, text));
    EXPECT_EQ(net.ntra(), cap.maxtra);
    EXPECT_EQ(net.nkan(), cap.maxkan);
    EXPECT_EQ(net.npla(), cap.maxpla);
    EXPECT_EQ(net.ntxt(), cap.maxtxt);
    EXPECT_EQ(net.netnpla, cap.maxpla);
    EXPECT_EQ(net.naclu(), kMaxStartClusters);

    Engine engine(net);
    engine.initsim(false);
    engine.steptyp = StepType::RunFast;
    for (int i = 0; i < 3000 && engine.eos == RunEnd::Running; ++i) engine.timestep(false);
    EXPECT_EQ(engine.eos, RunEnd::Running);
    EXPECT_GT(engine.event, 3000);
    EXPECT_EQ(tokens_in_ring(net), std::int64_t(kMaxStartClusters));
    std::int64_t fired = 0;
    for (Index t = 1; t <= net.ntra(); ++t) fired += net.tra[t].throughput;
    EXPECT_GT(fired, 1000);

    // What is saved reads back as the same net.
    const std::string saved = write_model(net);
    Net again;
    ASSERT_FALSE(read_into(again, cap, saved));
    EXPECT_EQ(write_model(again), saved);
    EXPECT_EQ(again.nkan(), cap.maxkan);

    // Every export names the last place and ends complete.
    const std::string last = "P" + std::to_string(cap.maxpla);
    for (int f = 1; f <= 9; ++f) {
        SCOPED_TRACE("format " + std::to_string(f));
        if (ExportFormat(f) == ExportFormat::WinPetri) continue;
        const ExportedFiles out = export_to_memory(net, ExportFormat(f), {"ring.pel", true, true});
        EXPECT_NE(out.output.find(last), std::string::npos);
        EXPECT_GT(out.output.size(), std::size_t(cap.maxpla) * 10);
    }
}

TEST_P(Largest, TheMatrixFileHoldsEveryPlaceAgainstEveryTransition) {
    const Capacities cap = capacities(GetParam());
    Net net;
    ASSERT_FALSE(read_into(net, cap, ring_model(cap)));
    const Index n = cap.maxpla;
    MatrixRows sink({1, 2, n});
    ASSERT_EQ(exportnet(net, ExportFormat::WinPetri, {}, sink, nullptr), ExportStatus::Ok);
    EXPECT_GT(sink.size, std::uintmax_t(n) * n * 2);
    // Ti takes from Pi and gives to P(i+1): row i has -1 at column i and 1 at column i-1 (the last
    // transition feeds P1).
    for (Index i : {Index(1), Index(2), n}) {
        SCOPED_TRACE("place " + std::to_string(i));
        const auto row = cells(sink.rows[i]);
        ASSERT_EQ(row.size(), n);
        const Index feeder = i == 1 ? n : i - 1;
        EXPECT_EQ(std::count(row.begin(), row.end(), "0"), std::ptrdiff_t(n - 2));
        EXPECT_EQ(row[i - 1], "-1");
        EXPECT_EQ(row[feeder - 1], "1");
    }
}

TEST_P(Largest, OneElementMoreIsASyntaxErrorAtItsLine) {
    const Capacities cap = capacities(GetParam());
    const std::string text = ring_model(cap);
    const int lines = int(std::count(text.begin(), text.end(), '\n'));
    // The line is refused at its key; a marking line at the pair that finds no start cluster left.
    const struct {
        const char* what;
        const char* line;
        int term, column;
    } extra[] = {
        {"place", "p Extra 1 f\r\n", 1, 1},   {"transition", "t Extra e(5)\r\n", 1, 1},
        {"arc", "v P1 k(1) 0\r\n", 1, 1},     {"text", "c 1 100\r\nOne text too many\r\n", 1, 1},
        {"start cluster", "m 0 1\r\n", 2, 3},
    };
    for (const auto& [what, line, term, column] : extra) {
        SCOPED_TRACE(what);
        Net net;
        const std::optional<SyntaxError> error = read_into(net, cap, text + line);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, lines + 1);
        EXPECT_EQ(error->term, term);
        EXPECT_EQ(error->column, column);
        EXPECT_EQ(net.npla(), 0u);  // the model is emptied
    }
}

INSTANTIATE_TEST_SUITE_P(EachBuild, Largest, ::testing::ValuesIn(kBuilds),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quorla::testing
