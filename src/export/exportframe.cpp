/*
 * Turns element positions into a box of whole cells and derives from it the scale, centring
 * offsets and mapping of an export. Positions widen a builder first; `finish` then adds the
 * margin, and the scale is fitted to that finished box.
 */
#include "export/exportframe.h"

#include <algorithm>
#include <cmath>

namespace quorla {
namespace {

constexpr double aspectw = 19.8;  // width weight of the export unit
constexpr double aspecth = 23.5;  // height weight
constexpr double side = 10000;    // the square that the drawing fills
constexpr std::int64_t margin = 2;

}  // namespace

void BoxBuilder::widen(std::int64_t x, std::int64_t y) {
    minx_ = std::min(minx_, x);
    maxx_ = std::max(maxx_, x);
    miny_ = std::min(miny_, y);
    maxy_ = std::max(maxy_, y);
}

void BoxBuilder::widen_right(double w) {
    // Truncation loses less than one cell, which the margin added in `finish` covers.
    if (static_cast<double>(maxx_) < w) maxx_ = static_cast<std::int64_t>(std::trunc(w));
}

void BoxBuilder::widen_down(double h) {
    if (static_cast<double>(maxy_) < h) maxy_ = static_cast<std::int64_t>(std::trunc(h));
}

void BoxBuilder::widen_comment(std::int64_t x, std::int64_t y, std::string_view comment, int size,
                               bool framed, double framex, double framey) {
    widen(x, y);
    // Each line ended by character 13 widens the box by its length; the count of lines starts at one,
    // so a text without character 13 still takes one line of height.
    std::string_view rest = comment;
    int lines = 0;
    do {
        const std::size_t cr = rest.find('\r');
        const double length = cr == std::string_view::npos ? -1.0 : static_cast<double>(cr);
        // At x = 10 and size 160, "abcd" before a character 13 reaches 10 + 1 * 4 = 14. Without
        // one, the length -1 falls left of x, which is already in the box.
        widen_right(static_cast<double>(x) + size / 160.0 * length);
        ++lines;
        rest = cr == std::string_view::npos ? std::string_view() : rest.substr(cr + 1);
    } while (rest.find('\r') != std::string_view::npos);
    widen_down(static_cast<double>(y) + size / 100.0 * lines);
    if (framed) {
        widen(x, y);
        widen_right(static_cast<double>(x) + framex - 1);
        widen_down(static_cast<double>(y) + framey - 1);
    }
}

BoundingBox BoxBuilder::finish() const {
    // With nothing collected the minimum is still INT64_MAX; lowering it to the maximum keeps each
    // extent at 4 or more, so `fit_scale` does not divide by zero.
    BoundingBox box{std::min(minx_, maxx_), maxx_, std::min(miny_, maxy_), maxy_};
    box.minx -= margin;
    box.miny -= margin;
    box.maxx += margin;
    box.maxy += margin;
    return box;
}

Scaling fit_scale(const BoundingBox& box) {
    const auto dx = static_cast<double>(box.maxx - box.minx);
    const auto dy = static_cast<double>(box.maxy - box.miny);
    Scaling s;
    // Width decides until the box is 23.5/19.8 times as tall as wide. A 20 by 20 box gets scale
    // 500 and yshift about 934; 10 by 20 gets scale 500 and xshift 2500.
    if (aspectw / aspecth * dy < dx) {
        s.expscale = side / dx;
        s.yshift = std::max(0.0, (side * aspecth / aspectw - dy * s.expscale) / 2);
    } else {
        s.expscale = side / dy;
        s.xshift = std::max(0.0, (side - dx * s.expscale) / 2);
    }
    return s;
}

ExportMapping mapping_for(ExportFormat format, const BoundingBox& box, const Scaling& scaling) {
    return {box, format == ExportFormat::Dxf ? 1.0 : scaling.expscale};
}

}  // namespace quorla
