// Printer ports: LPT1 to LPT3 and COM1, COM2 as devices of this machine, or as files named in the
// environment (QUORLA_LPT1 and so on), to which print jobs are appended.
#pragma once

#include <string>
#include <string_view>

namespace quorla {

/// Port names by number 1..5.
std::string_view port_name(int port);
/// The device or file a port writes to.
std::string port_device(int port);
/// True when the port can be opened for writing now; never blocks.
[[nodiscard]] bool port_ready(int port);
/// Writes one whole print job to the port; false when it cannot be opened or written.
[[nodiscard]] bool port_write(int port, std::string_view bytes);

}  // namespace quorla
