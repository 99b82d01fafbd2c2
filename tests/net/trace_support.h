// Shared helpers of the engine tests: test data, loading a model, a logging observer.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "net/engine.h"
#include "net/eventlog.h"
#include "net/modelreader.h"

namespace quorla::testing {

/// The whole content of a file in the test data folder, or "" when it is missing.
inline std::string data_file(const std::string& name) {
    const char* root = std::getenv("QUORLA_TEST_DATA");
    std::ifstream in(std::string(root ? root : "tests/data") + "/net/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Custom tables come from the test data folder.
inline std::optional<std::string> data_table(std::string_view name) {
    std::string text = data_file(std::string(name) + ".dis");
    if (text.empty()) return std::nullopt;
    return text;
}

/// Reads a model text; fails the test on a syntax error.
inline Net read_net(std::string_view text) {
    Net net;
    const auto error = read_model(text, net, data_table);
    EXPECT_FALSE(error) << "syntax error at term " << error->term << ", line " << error->line << ", column "
                        << error->column;
    return net;
}

/// Writes the log of every shown event, as the shell does with the marking switched on.
class LogObserver : public EngineObserver {
  public:
    explicit LogObserver(const Net& net) : net_(net) {}
    void attach(const Engine& run) { run_ = &run; }
    void showevent(Index t) override { log += log_entry(net_, *run_, t, true); }
    void wait_ms(std::int64_t) override {}
    SettlingAnswer break_settling(bool) override { return SettlingAnswer::NoInput; }
    void eosmessage() override {}
    void execprog(const std::string&, const std::string&) override {}
    std::int64_t ticks() override { return 0; }

    std::string log;

  private:
    const Net& net_;
    const Engine* run_ = nullptr;
};

}  // namespace quorla::testing
