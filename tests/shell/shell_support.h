// Shared helpers of the shell tests: test data, a scratch directory and a loaded net.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/text.h"
#include "net/engine.h"
#include "net/modelreader.h"
#include "platform/files.h"

namespace quorla::testing {

/// The whole content of a file in the shell's test data folder, or "" when it is missing.
inline std::string shell_data(const std::string& name) {
    const char* root = std::getenv("QUORLA_TEST_DATA");
    std::ifstream in(std::string(root ? root : "tests/data") + "/shell/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A fresh empty directory for one test, its name ending in "/".
inline std::string scratch_dir(std::string name) {
    for (char& c : name)
        if (c == '/') c = '_';
    const auto dir = std::filesystem::temp_directory_path() / ("quorla_shell_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

/// Writes text to a file.
inline void put_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// The file's bytes, or "" when it is missing.
inline std::string file_text(const std::string& path) { return read_file(path).value_or(""); }

/// Reads a model text with custom tables from the shell's test data; fails the test on a syntax error.
inline void read_net(std::string_view text, Net& net) {
    const auto error = read_model(text, net, [](std::string_view name) -> std::optional<std::string> {
        std::string t = shell_data(std::string(name) + ".dis");
        if (t.empty()) return std::nullopt;
        return t;
    });
    EXPECT_FALSE(error);
}

}  // namespace quorla::testing
