// Printer ports: LPT1 to LPT3 and COM1, COM2 as devices or files.
#pragma once

#include <string>
#include <string_view>

namespace quorla {

/// Ports keep their numbers: 1 to 3 LPT1 to LPT3, 4 and 5 COM1 and COM2.
enum class Port : int { Lpt1 = 1, Lpt2 = 2, Lpt3 = 3, Com1 = 4, Com2 = 5 };

/// The device or file behind a port: QUORLA_LPT1 (and so on) when set, else /dev/lp0 to /dev/lp2 and
/// /dev/ttyS0, /dev/ttyS1.
std::string port_device(Port port);

/// A port is ready when it can be opened for writing; asking never blocks.
bool port_ready(Port port);

/// How long a job waits for a printer that takes no more bytes before it gives up.
inline constexpr int printer_stall_ms = 30000;

/// Appends a job to the port; false when it cannot be written whole. A device that nobody reads, or
/// whose reader goes away, fails the job; one that takes nothing for stall_ms fails it too.
[[nodiscard]] bool port_write(Port port, std::string_view bytes, int stall_ms = printer_stall_ms);

}  // namespace quorla
