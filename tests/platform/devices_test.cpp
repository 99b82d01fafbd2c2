#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/files.h"
#include "platform/ports.h"
#include "platform/process.h"

namespace quorla {
namespace {

struct ScratchDir : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quorla-dev-" + std::to_string(::getpid()));
    std::filesystem::path old = std::filesystem::current_path();
    void SetUp() override {
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
        ::unsetenv("QUORLA_LPT2");
    }
};

TEST_F(ScratchDir, PortNamedByEnvironmentTakesAppendedJobs) {
    const std::string file = (dir / "printer.out").string();
    ::setenv("QUORLA_LPT2", file.c_str(), 1);
    EXPECT_EQ(port_device(Port::Lpt2), file);
    EXPECT_EQ(port_device(Port::Com1), "/dev/ttyS0");
    EXPECT_TRUE(port_ready(Port::Lpt2));
    ASSERT_TRUE(port_write(Port::Lpt2, "one"));
    ASSERT_TRUE(port_write(Port::Lpt2, "two"));
    EXPECT_EQ(read_file(file).value(), "onetwo");
    ::setenv("QUORLA_LPT2", (dir / "missing" / "x").c_str(), 1);
    EXPECT_FALSE(port_ready(Port::Lpt2));
    EXPECT_FALSE(port_write(Port::Lpt2, "lost"));
}

// A printer behind a pipe: nobody reading, a reader that goes away in the middle of a job, a reader that
// stops taking bytes. Each job fails and the program goes on, neither killed nor held for ever.
TEST_F(ScratchDir, PrinterPipeThatRefusesFailsTheJob) {
    const std::string fifo = (dir / "printer.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ::setenv("QUORLA_LPT2", fifo.c_str(), 1);
    const std::string job(1 << 20, 'x');  // far more than a pipe holds
    EXPECT_FALSE(port_ready(Port::Lpt2));
    EXPECT_FALSE(port_write(Port::Lpt2, job, 200));
    for (const bool reader_leaves : {true, false}) {
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        std::thread leaving;
        if (reader_leaves)
            leaving = std::thread([reader] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                ::close(reader);
            });
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(port_write(Port::Lpt2, job, 2000)) << reader_leaves;
        const auto took = std::chrono::steady_clock::now() - start;
        if (reader_leaves) {
            leaving.join();
            EXPECT_LT(took, std::chrono::milliseconds(1500));  // failed when the reader left
        } else {
            ::close(reader);
            EXPECT_GE(took, std::chrono::milliseconds(2000));  // gave up only after the stall
        }
    }
}

TEST_F(ScratchDir, ProgramsAreStartedByExactNameWithoutAShell) {
    {
        std::ofstream script("mark.exe");
        script << "#!/bin/sh\ntouch started\n";
    }
    ::chmod("mark.exe", 0755);
    EXPECT_TRUE(run_program("mark"));
    EXPECT_TRUE(std::filesystem::exists("started"));
    // Names that a shell would expand or split start nothing.
    for (const char* name :
         {"mark|touch bad", "$(touch bad)", "mark;touch bad", "../mark", "", "nosuchprogram"})
        EXPECT_FALSE(run_program(name)) << name;
    EXPECT_FALSE(std::filesystem::exists("bad"));
}

}  // namespace
}  // namespace quorla
