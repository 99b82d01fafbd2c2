// The machine's own clock, for measuring the machine: the speed benchmark. Everything the user sees
// follows the Host's clock, which a scripted desktop holds still while the program works.
#pragma once

#include <chrono>
#include <cstdint>

namespace quorla {

/// Milliseconds on the machine's monotonic clock.
[[nodiscard]] inline std::int64_t machine_ms() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace quorla
