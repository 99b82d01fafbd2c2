// Nets for the analysis tests, read from model text.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "analysis/runcontrol.h"
#include "net/engine.h"
#include "net/modelreader.h"

namespace quorla::test {

/// Reads model text; tables are looked up in the map by name.
inline Net load_net(const std::string& text, const std::map<std::string, std::string>& tables = {}) {
    Net net;
    const auto err = read_model(text, net, [&](std::string_view name) -> std::optional<std::string> {
        const auto it = tables.find(std::string(name));
        if (it == tables.end()) return std::nullopt;
        return it->second;
    });
    EXPECT_FALSE(err.has_value()) << "syntax error in line " << (err ? err->line : 0);
    return net;
}

/// The number of a place or transition by name; 0 when there is none.
inline Index place_nr(const Net& net, const std::string& name) {
    for (Index p = 1; p <= net.npla(); ++p)
        if (net.pla[p].name == name) return p;
    return 0;
}
inline Index transition_nr(const Net& net, const std::string& name) {
    for (Index t = 1; t <= net.ntra(); ++t)
        if (net.tra[t].name == name) return t;
    return 0;
}

/// A control that breaks at its n-th question and counts what it was told.
class CountingControl : public RunControl {
  public:
    explicit CountingControl(long break_at = -1) : break_at_(break_at) {}
    bool should_break() override { return ++asked == break_at_; }
    void progress(double f) override {
        ++progress_calls;
        last_progress = f;
    }
    void eosmessage() override { ++messages; }
    long asked = 0;
    long progress_calls = 0;
    double last_progress = -1;
    int messages = 0;

  private:
    long break_at_;
};

}  // namespace quorla::test
