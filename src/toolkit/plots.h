// Function plots drawn into the current window: x-y curves with markers (and their running sums), an
// oblique surface over two variables, a bar chart, the point markers, and the rounding of an axis.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "toolkit/toolkit.h"

namespace quorla {

/// The one store of plot data, filled by the analyses. Indexes count from 1.
/// Curve c of plot2 is column c (curve[i][c], i = 1..curvepoints[c]); bar c of plotb is curve[c][1];
/// the surface of plot3 is curve[j][k], j across and k in depth.
struct CurveStore {
    static constexpr int max_points = 51;  // the largest step count 50, plus 1
    static constexpr int max_curves = 10;
    static constexpr float no_value = -1.0f;  // a point without a value
    std::array<std::array<float, max_points + 1>, max_points + 1> curve{};
    int curvenr = 0;                                             // curves or bars held
    std::array<int, max_curves + 1> curvepoints{};               // points of curve c
    std::array<float, max_curves + 1> curveminx{}, curvemaxx{};  // x of the first and last point
    std::array<std::uint8_t, max_curves + 1> curvecol{0, 4, 1, 0, 2, 3, 5, 14, 8, 9, 10};
};

/// One axis of a plot: its range, its number of divisions and its label.
struct Axis {
    double min = 0, max = 1;
    int steps = 10;
    std::string label;
};

/// Rounds a value axis up to a readable range from 0: 7.3 gives 0 to 8 in 8 divisions. A maximum that
/// is not positive or not finite gives 0 to 1 in 10 (0 leaves min as it was).
void autoscale(double& min, double& max, int& steps);

/// x-y plot of curves 1..n of the store at (x, y), w by h pixels; cumulative draws running sums.
void plot2(Toolkit& tk, const CurveStore& cs, int x, int y, int w, int h, Axis xa, Axis ya, int n,
           bool cumulative);
/// Oblique surface: depth axis d (drawn from back right to front left), across axis a, value axis z.
/// Patches with a corner without a value are left out.
void plot3(Toolkit& tk, const CurveStore& cs, int x, int y, int w, int h, Axis d, Axis a, Axis z, bool big,
           int n);
/// Bar chart of bars 1..n from 0 to ya.max.
void plotb(Toolkit& tk, const CurveStore& cs, int x, int y, int w, int h, const Axis& xa, Axis ya, int n);
/// Point marker kind 1..12 at (x, y); other kinds draw nothing.
void dot(Toolkit& tk, int x, int y, int kind, std::uint8_t colour);

}  // namespace quorla
