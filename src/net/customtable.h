// Custom distribution tables: the .dis text format and the sampler over a table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "net/random.h"
#include "net/records.h"

namespace quorla {

/// Reads the points of a .dis text: one point per line, a value and an optional weight (1.0 when
/// missing or not a number); lines whose value is not a number are skipped. Nothing is returned
/// when the text holds more points than a table has room for, or a value, weight or total of the
/// weights beyond the range of a Single.
[[nodiscard]] std::optional<std::vector<TablePoint>> parse_table(std::string_view text);

/// One sample of the table stretched onto p1..p2 (p1 = p2: the table's own range) in mode p3:
/// 0 continuous, 1 discrete, 2 sequential (one counter seqnr for all tables).
double customdist(const CustomTable& table, float p1, float p2, float p3, Random& rng, std::uint32_t& seqnr);

}  // namespace quorla
