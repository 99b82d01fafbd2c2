// The chi-square fit of a histogram to five standard distributions, tried in a fixed order.
#pragma once

#include <span>

#include "analysis/state.h"

namespace quorla {

/// What the fit is given: the histogram's classes (relative frequencies) and its statistics.
struct FitInput {
    std::span<const float> freq;  // class 1..m at index 0..m-1
    float v = 0;                  // smallest observed value
    float u = 0;                  // largest observed value
    float t = 1;                  // class width
    float mean = 0;
    float var = 0;
    int n = 0;  // observations
};

/// The 99.9 % point of the chi-square distribution with dof degrees of freedom (0 below 1).
[[nodiscard]] double chi_square_point(int dof);

/// Names the first candidate that passes: constant, uniform, exponential, Erlang, normal; "unknown"
/// when none does. cp1 and cp2 keep their old values for the parameters the fit does not name.
void chitest(const FitInput& in, FitResult& fit);

}  // namespace quorla
