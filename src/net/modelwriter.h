// The model file writer: the net as model file text.
#pragma once

#include <string>

#include "net/records.h"

namespace quorla {

/// The model text of net, lines ended by CR LF. Remarks come back between the same elements;
/// every place stands before the transitions whose arcs name it.
[[nodiscard]] std::string write_model(const Net& net);

}  // namespace quorla
