// External programs: a "#" transition starts the program that its name names.
#pragma once

#include <string>

namespace quorla {

/// Starts NAME.exe from the current directory, else from PATH, directly (no shell), with no input
/// and its output discarded, and waits for it. False when no such program could be started.
[[nodiscard]] bool run_program(const std::string& name);

}  // namespace quorla
