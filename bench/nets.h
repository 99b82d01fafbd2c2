// The benchmark nets as model texts.
#pragma once

#include <string>

namespace quorla::bench {

/// Arrivals every 100 on average, one server taking 80 on average, drawn as a user draws the queue:
/// arrive has no input arc, so it starts again as soon as it completes, and serve, which fires once
/// at a time, is the single server.
inline std::string mm1_model() {
    return "p queue 65535 f\nt arrive e(100)\nz queue k(1) 0\nt serve e(80)\nv queue k(1) 0\n";
}

/// A closed ring of n exponential stations (mean 100) with a token in every second one.
inline std::string ring_model(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += "p P" + std::to_string(i) + " 65535 f\n";
        if (i % 2 == 1) text += "m 0 1\n";
    }
    for (int i = 1; i <= n; ++i) {
        text += "t T" + std::to_string(i) + " e(100)\nv P" + std::to_string(i) + " k(1) 0\nz P" +
                std::to_string(i % n + 1) + " k(1) 0\n";
    }
    return text;
}

}  // namespace quorla::bench
