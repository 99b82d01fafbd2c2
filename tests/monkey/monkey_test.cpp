// The monkey on every example and on an empty model. A short run with fixed seeds is part of the
// tests; QUORLA_MONKEY_EVENTS and QUORLA_MONKEY_SEED make the long run of one shard (scripts/monkey
// runs shards in parallel). For a fault found: QUORLA_MONKEY_TRACE=1 adds each change of the window
// stack to the report, QUORLA_MONKEY_SHOT=name.ppm keeps the screen of a window that stays open
// (in the session's folder, kept after a failure), QUORLA_MONKEY_SHORT_EVENTS sets the short run's
// length and QUORLA_MONKEY_SCRATCH the scratch folder (for coverage data, say).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "monkey/confine.h"
#include "monkey/monkey.h"
#include "monkey/watchdog.h"
#include "platform/files.h"
#include "platform/process.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace fs = std::filesystem;

namespace quorla::monkey {
namespace {

/// Whether the kernel keeps this process to its scratch folder.
bool confined = false;

/// The one scratch folder of this test process; the process is confined to it when first asked.
const std::string& run_root() {
    static const std::string root = [] {
        // QUORLA_MONKEY_SCRATCH names the folder instead, for a run that keeps more there (coverage data).
        const char* chosen = std::getenv("QUORLA_MONKEY_SCRATCH");
        // Named after the first test of the process and the seed, so that a run again finds and
        // empties its own folder while parallel runs keep apart.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "quorla_monkey_" + std::string(test ? test->name() : "run");
        for (char& ch : name)
            if (ch == '/') ch = '_';
        if (const char* seed = std::getenv("QUORLA_MONKEY_SEED")) name += std::string("_") + seed;
        const fs::path dir = chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path() / name;
        if (!chosen || !*chosen) fs::remove_all(dir);  // a folder named by the user is never emptied
        fs::create_directories(dir);
        const std::string path = dir.string() + "/";
        fence_devices(path);
        confined = confine_writes(path);
        if (!confined) std::cerr << "monkey: writes outside " << path << " are only watched\n";
        return path;
    }();
    return root;
}

std::int64_t env_number(const char* name, std::int64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : otherwise;
}

std::string current_dir_name() { return fs::current_path().string(); }

/// What a crash report adds: the journal of the run that crashed.
const Journal* crashing_journal = nullptr;

void report_crash() {
    if (crashing_journal) std::fputs(crashing_journal->report().c_str(), stderr);
}

Journal run(RunConfig config) {
    const std::string before = current_dir_name();
    config.scratch = run_root() + "seed" + std::to_string(config.seed) + "/";
    config.examples = QUORLA_EXAMPLES_DIR;
    config.help = QUORLA_HELP_FILE;
    const Listing outside({before, executable_directory(), QUORLA_EXAMPLES_DIR,
                           fs::path(QUORLA_HELP_FILE).parent_path().string()});
    Journal journal;
    journal.seed = config.seed;
    crashing_journal = &journal;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(report_crash);
#endif
    Watchdog watchdog(std::chrono::seconds(env_number("QUORLA_MONKEY_WATCHDOG_S", 120)), report_crash);
    try {
        run_monkey(config, watchdog, journal);
    } catch (const Fault& fault) {
        ADD_FAILURE() << fault.what();
    }
    fs::current_path(before);
    crashing_journal = nullptr;
    EXPECT_EQ(outside.changes(run_root()), std::vector<std::string>{})
        << "written outside the scratch folder";
    // Kept as evidence after a failure; otherwise all goes but the empty folder PATH names.
    if (!::testing::Test::HasFailure()) {
        std::error_code ec;
        for (fs::directory_iterator it(run_root(), ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename() != "nobin") fs::remove_all(it->path(), ec);
    }
    return journal;
}

struct Case {
    const char* name;
    const char* model;  // "" for the empty model
    std::uint64_t seed;
};

class Monkey : public ::testing::TestWithParam<Case> {};

/// Without the kernel's guard a typed file name could reach any folder: the monkey does not run.
#define SKIP_UNLESS_CONFINED()           \
    if (run_root().empty() || !confined) \
    GTEST_SKIP() << "the kernel cannot keep this process to its scratch folder"

TEST_P(Monkey, RunsWithoutFault) {
    SKIP_UNLESS_CONFINED();
    RunConfig config;
    config.seed = GetParam().seed;
    config.events = env_number("QUORLA_MONKEY_SHORT_EVENTS", 4000);
    config.models = {GetParam().model};
    const Journal j = run(config);
    EXPECT_GT(j.escapes, 0) << "the monkey never went back to the editor";
}

INSTANTIATE_TEST_SUITE_P(Models, Monkey,
                         ::testing::Values(Case{"empty", "", 11}, Case{"queue", "queue.pel", 12},
                                           Case{"jobshop", "jobshop.pel", 13},
                                           Case{"philosophers", "philosophers.pel", 14},
                                           Case{"service", "service.pel", 15}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(MonkeyConfinement, WritesOutsideTheScratchFolderAndProgramStartsAreRefused) {
    const std::string root = run_root();
    SKIP_UNLESS_CONFINED();
    const std::string outside =
        fs::temp_directory_path().string() + "/quorla_monkey_probe_" + std::to_string(::getpid());
    EXPECT_FALSE(write_file_safely(outside, "x"));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(write_file_safely(root + "probe", "x"));
    fs::copy_file("/bin/true", root + "nobin/true.exe");
    fs::permissions(root + "nobin/true.exe", fs::perms::owner_all);
    EXPECT_FALSE(run_program("true"));
    fs::remove(root + "nobin/true.exe");
    fs::remove(root + "probe");
}

TEST(MonkeyLong, Shard) {
    const std::int64_t events = env_number("QUORLA_MONKEY_EVENTS", 0);
    if (events <= 0) GTEST_SKIP() << "set QUORLA_MONKEY_EVENTS (and QUORLA_MONKEY_SEED) for the long run";
    SKIP_UNLESS_CONFINED();
    RunConfig config;
    config.seed = std::uint64_t(env_number("QUORLA_MONKEY_SEED", 1));
    config.events = events;
    config.models = {"", "queue.pel", "jobshop.pel", "philosophers.pel", "service.pel", kRingModel};
    const auto start = std::chrono::steady_clock::now();
    const Journal j = run(config);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "monkey seed " << j.seed << ": " << events << " events, " << j.actions << " actions, "
              << j.sessions << " sessions (" << j.quits << " quit), " << j.escapes
              << " returns to the editor, " << j.round_trips << " round trips, " << j.windows.size()
              << " window shapes, longest work " << j.longest_work_ms / 1000 << " s virtual; " << seconds
              << " s\n";
    // One line for each thing reached, for scripts/monkey to add up over the shards.
    for (const auto& [name, count] : j.reached) std::cout << "reached\t" << name << "\t" << count << "\n";
}

}  // namespace
}  // namespace quorla::monkey
