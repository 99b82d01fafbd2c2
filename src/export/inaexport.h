// The net and time files of the INA analysis tool: places with marking and weighted arcs, the place and
// transition tables, and one delay per transition.
#pragma once

#include <string>
#include <string_view>

#include "export/exportsink.h"
#include "net/records.h"

namespace quorla {

/// Writes the net file. `filename`, the model's file name, names the net whole.
void write_ina_net(const Net& net, std::string_view filename, ExportText& out);

/// Writes the time file: the first delay parameter of every transition.
void write_ina_times(const Net& net, ExportText& out);

/// The time file that belongs beside the net file: the net file's own name with "tmd" in place of its
/// extension "pnt", or else up to its first "." (the directory is not searched), then "tmd"; a name
/// without "." gets ".tmd" appended.
std::string ina_time_file_name(std::string_view net_file);

}  // namespace quorla
