// The benchmark nets as model texts, drawn as the editor draws them: every element on a grid cell,
// every arc and token of colour "1" (a new arc takes colour 1, and so does a token put with the
// Token tool).
#pragma once

#include <string>

namespace quorla::bench {

/// Arrivals every 100 on average, one server taking 80 on average, drawn as a user draws the queue:
/// arrive has no input arc, so it starts again as soon as it completes, and serve, which fires once
/// at a time, is the single server.
inline std::string mm1_model() {
    return "p queue 65535 f x5 y3\n"
           "t arrive e(100) x3 y3\nz queue k(1) 1\n"
           "t serve e(80) x7 y3\nv queue k(1) 1\n";
}

/// A closed ring of n exponential stations (mean 100) with a token in every second one; the
/// stations stand in rows of 50, each place beside its transition.
inline std::string ring_model(int n) {
    const auto cell = [](int i, int column) {
        return " x" + std::to_string(2 * (i % 50) + column) + " y" + std::to_string(i / 50 + 1) + "\n";
    };
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += "p P" + std::to_string(i) + " 65535 f" + cell(i - 1, 1);
        if (i % 2 == 1) text += "m 1 1\n";
    }
    for (int i = 1; i <= n; ++i) {
        text += "t T" + std::to_string(i) + " e(100)" + cell(i - 1, 2) + "v P" + std::to_string(i) +
                " k(1) 1\nz P" + std::to_string(i % n + 1) + " k(1) 1\n";
    }
    return text;
}

}  // namespace quorla::bench
