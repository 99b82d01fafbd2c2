// The largest model that arrays of a given capacity hold, as model file text.
#pragma once

#include <string>

#include "net/records.h"

namespace quorla::testing {

/// A ring that fills every array the model file can fill: places P1..Pn of room for two tokens (so a ring
/// with a token in every place still moves), each transition Ti moving a
/// token from Pi to P(i+1) with two arcs, as many texts as fit, and as many start tokens as the start
/// clusters allow. Every element has a grid position (the grid repeats itself past 100 × 100).
inline std::string ring_model(const Capacities& cap) {
    const Index n = cap.maxpla;
    std::string text = "The largest ring these arrays hold.\r\n";
    const auto at = [](Index i) {
        return " x" + std::to_string(i % 100 + 1) + " y" + std::to_string(i / 100 % 100 + 1) + "\r\n";
    };
    for (Index i = 1; i <= n; ++i) {
        text += "p P" + std::to_string(i) + " 2 f" + at(i);
        if (i <= kMaxStartClusters) text += "m 0 1\r\n";
    }
    for (Index i = 1; i <= cap.maxtra; ++i) {
        text += "t T" + std::to_string(i) + " e(5)" + at(i);
        text += "v P" + std::to_string(i) + " k(1) 0\r\n";
        text += "z P" + std::to_string(i % n + 1) + " k(1) 0\r\n";
    }
    for (Index i = 1; i <= cap.maxtxt; ++i) text += "c 1 100" + at(i) + "Text " + std::to_string(i) + "\r\n";
    return text;
}

}  // namespace quorla::testing
