#include "net/customtable.h"

#include <cmath>

#include "base/numtext.h"
#include "base/text.h"
#include "net/numparse.h"

namespace quorla {

std::optional<std::vector<TablePoint>> parse_table(std::string_view text) {
    std::vector<TablePoint> points;
    float sum = 0;
    for (std::string line : split_lines(text)) {
        line += ' ';
        left(line);
        const std::size_t blank = line.find(' ');
        const auto value = parse_real(std::string_view(line).substr(0, blank));
        if (!value) continue;
        const auto weight = parse_real(trimmed(std::string_view(line).substr(blank + 1)));
        if (points.size() == std::size_t(kMaxTablePoints)) return std::nullopt;
        sum += float(weight.value_or(1.0));
        // Values and weights are kept as Singles: one beyond their range would make every sample
        // of the table meaningless.
        if (!std::isfinite(float(*value)) || !std::isfinite(sum)) return std::nullopt;
        points.push_back(TablePoint{float(*value), sum});
    }
    return points;
}

namespace {

/// The first point w (0-based, below limit) whose cumulative weight reaches u of the total at
/// point total_at; all points alike when the total is not positive.
std::size_t find_point(const std::vector<TablePoint>& pts, std::size_t limit, std::size_t total_at,
                       double u) {
    const double total = pts[total_at].c;
    if (!(total > 0)) return std::min(limit - 1, std::size_t(u * double(limit)));
    for (std::size_t w = 0; w < limit; ++w)
        if (double(pts[w].c) / total >= u) return w;
    return limit - 1;
}

double continuous(const std::vector<TablePoint>& pts, double p1, double f, Random& rng) {
    const std::size_t w = find_point(pts, pts.size() - 1, pts.size() - 2, zufall(rng));
    const double lo = (double(pts[w].x) - double(pts[0].x)) * f;
    const double hi = (double(pts[w + 1].x) - double(pts[0].x)) * f;
    return std::trunc(p1 + lo + (hi - lo) * zufall(rng));
}

double discrete(const std::vector<TablePoint>& pts, double p1, double f, Random& rng) {
    const std::size_t w = find_point(pts, pts.size(), pts.size() - 1, zufall(rng));
    return round_even(p1 + (double(pts[w].x) - double(pts[0].x)) * f);
}

}  // namespace

double customdist(const CustomTable& table, float p1, float p2, float p3, Random& rng, std::uint32_t& seqnr) {
    const std::vector<TablePoint>& pts = table.points;
    if (pts.empty()) return 0;
    if (p3 == 2) {
        seqnr += 1;
        if (seqnr > pts.size()) seqnr = 1;
        return round_even(pts[seqnr - 1].x);
    }
    double low = p1;
    double high = p2;
    if (p1 == p2) {
        low = pts.front().x;
        high = pts.back().x;
    }
    const double span = double(pts.back().x) - double(pts.front().x);
    // A table of one value maps every sample onto the low end of the range.
    const double f = span == 0 ? 0 : (high - low) / span;
    if (p3 == 0) return pts.size() < 2 ? std::trunc(low) : continuous(pts, low, f, rng);
    if (p3 == 1) return discrete(pts, low, f, rng);
    return 0;
}

}  // namespace quorla
