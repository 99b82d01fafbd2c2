// The example models read without error, run, and save back to a model that reads the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "net/engine.h"
#include "net/modelreader.h"
#include "net/modelwriter.h"

namespace quorla {
namespace {

const std::filesystem::path examples = std::filesystem::path(QUORLA_EXAMPLES_DIR);

// Binary mode keeps line endings as they are in the file. Only a file that can't be opened gives
// nullopt; an empty one gives an empty string.
std::optional<std::string> slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A model's reference to a table "abc" is answered with the text of abc.dis in the examples
// directory, or nullopt if that can't be opened.
TableSource beside_examples() {
    return [](std::string_view name) { return slurp(examples / (std::string(name) + ".dis")); };
}

TEST(Examples, EachReadsRunsAndSavesBack) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        if (entry.path().extension() != ".pel") continue;
        ++count;
        SCOPED_TRACE(entry.path().filename().string());
        Net net;
        const auto text = slurp(entry.path());
        ASSERT_TRUE(text);
        const auto error = read_model(*text, net, beside_examples());
        ASSERT_FALSE(error) << "line " << error->line << " term " << error->term;
        EXPECT_GT(net.ntra(), 0u);
        EXPECT_EQ(net.netntra, net.ntra());  // every element has its place on the grid
        EXPECT_EQ(net.netnpla, net.npla());

        Engine engine(net);
        engine.initsim(false);
        // The step limit is needed because a net whose tokens circulate never reaches an end by
        // itself.
        for (int i = 0; i < 2000 && engine.eos == RunEnd::Running; ++i) engine.timestep(false);
        EXPECT_GT(engine.event, 0) << "ended " << int(engine.eos) << " at " << engine.time;

        // A save reverses each transition's arc lines; the next save puts them back.
        const std::string saved = write_model(net);
        // The arc order flips with each save: saved is flipped once, the text written from again
        // twice, the text from twice three times. So the third text, not the second, must equal
        // saved.
        Net again, twice;
        ASSERT_FALSE(read_model(saved, again, beside_examples()));
        ASSERT_FALSE(read_model(write_model(again), twice, beside_examples()));
        EXPECT_EQ(write_model(twice), saved);
    }
    // Without this, a directory holding no models would pass with nothing checked.
    EXPECT_GE(count, 4);
}

/// The run of a model as it opens: the markings, the pending completions and the clock.
std::string opened(Net& net, Engine& engine, const std::string& text) {
    EXPECT_FALSE(read_model(text, net, beside_examples()));
    // The generator is restarted before initsim because settling may already draw delays;
    // otherwise draws left from an earlier run would shift the calendar.
    initrnd(engine.rng);
    engine.initsim(false);
    std::ostringstream s;
    for (Index p = 1; p <= net.npla(); ++p) s << net.pla[p].markierung << " ";
    for (const kalender& k : engine.calendar()) s << "| " << k.transition << " at " << k.zeit << " ";
    s << "| time " << engine.time << " events " << engine.event;
    return s.str();
}

TEST(Examples, EachOpensAtItsStartWhateverWasOpenBefore) {
    std::vector<std::pair<std::string, std::string>> models;
    for (const auto& entry : std::filesystem::directory_iterator(examples))
        if (entry.path().extension() == ".pel")
            models.emplace_back(entry.path().filename().string(), *slurp(entry.path()));
    for (const auto& [name, text] : models) {
        Net first;
        Engine fresh(first);
        const std::string expected = opened(first, fresh, text);
        // Takes every ordered pair, a model after itself included, so four models give 16 runs.
        for (const auto& [before, before_text] : models) {
            Net net;
            Engine engine(net);
            (void)opened(net, engine, before_text);
            // Moves clock, markings, calendar and generator away from their start, so that
            // anything the second opening fails to reset shows up in the string.
            for (int i = 0; i < 500 && engine.eos == RunEnd::Running; ++i) engine.timestep(false);
            EXPECT_EQ(opened(net, engine, text), expected) << name << " after " << before;
        }
    }
}

}  // namespace
}  // namespace quorla
