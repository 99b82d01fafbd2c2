// Inputs that the model fuzzer once found, run through the fuzzer's own check.
#include <filesystem>

#include <gtest/gtest.h>

#include "net/fuzz_check.h"
#include "net/trace_support.h"

namespace quorla::testing {
namespace {

TEST(FuzzFindings, EveryKeptCasePasses) {
    const char* root = std::getenv("QUORLA_TEST_DATA");
    const std::filesystem::path dir = std::filesystem::path(root ? root : "tests/data") / "net" / "fuzz";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(fuzzing::check_model(data_file("fuzz/" + name))) << name;
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

}  // namespace
}  // namespace quorla::testing
