// The model file reader: text in, net or the place of the first syntax error out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/records.h"

namespace quorla {

/// Where reading stopped: the token (the key is term 1), the line and the column it begins at.
struct SyntaxError {
    int term = 0;    // token count on the line
    int line = 0;    // line number from 1
    int column = 0;  // column of the token from 1
};

/// Gives the text of the custom table file of a name, or nothing when it cannot be read.
using TableSource = std::function<std::optional<std::string>(std::string_view name)>;

/// Reads a model text into net. The net is emptied first (clearmodel); after an error it is
/// emptied again and the error is returned. Settling time, variable kinds and loaded tables that
/// the text changed before its error stay changed.
[[nodiscard]] std::optional<SyntaxError> read_model(std::string_view text, Net& net,
                                                    const TableSource& tables);

}  // namespace quorla
