// What the model fuzzer checks for one input; the fuzz target and the kept findings share it.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/text.h"
#include "net/engine.h"
#include "net/modelreader.h"
#include "net/modelwriter.h"

namespace quorla::fuzzing {

/// Some table names read, others cannot be read.
inline std::optional<std::string> table(std::string_view name) {
    if (name.size() % 3 == 0) return std::nullopt;
    return std::string("1 1\n2 3\n5\n9 0.5\n");
}

inline std::vector<std::string> sorted_lines(const std::string& text) {
    std::vector<std::string> lines = split_lines(text);
    std::sort(lines.begin(), lines.end());
    return lines;
}

/// A user who breaks settling off after a while, as a net whose clock stands still needs.
class Impatient : public EngineObserver {
  public:
    void showevent(Index) override {}
    void wait_ms(std::int64_t) override {}
    SettlingAnswer break_settling(bool) override {
        return ++asked_ > 200 ? SettlingAnswer::Break : SettlingAnswer::NoInput;
    }
    void eosmessage() override {}
    void execprog(const std::string&, const std::string&) override {}
    std::int64_t ticks() override { return 0; }

  private:
    int asked_ = 0;
};

inline void run(Net& net) {
    Impatient user;
    Engine engine(net, &user);
    engine.rng.startseed = 21;
    initrnd(engine.rng);
    engine.initsim(false);
    for (int step = 0; step < 300 && engine.eos == RunEnd::Running && engine.event < 3000; ++step)
        engine.timestep(step % 2 == 0);
}

/// Reads text into a net of small capacities; false on a syntax error.
inline bool read_small(std::string_view text, Net& net) {
    net.capacity = Capacities::from_count(200);
    return !read_model(text, net, table);
}

/// Reads, runs and writes a model; false when what was written does not read back, or when the
/// net read back does not write as the same lines again. A number may lose digits at its first
/// writing (its file form has a few), so the lines are compared from the second writing on.
inline bool check_model(std::string_view text) {
    Net net;
    if (!read_small(text, net)) return true;
    const std::string first = write_model(net);
    run(net);
    Net back;
    if (!read_small(first, back)) return false;
    const std::string second = write_model(back);
    Net again;
    if (!read_small(second, again)) return false;
    return sorted_lines(write_model(again)) == sorted_lines(second);
}

}  // namespace quorla::fuzzing
