#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
