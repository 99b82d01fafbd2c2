// The Host for a real desktop, on SDL2: the only place that includes SDL.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"

namespace quorla {

/// Opens the window "Quorla 1.35"; nothing, with the cause, when there is no display.
std::unique_ptr<Host> open_sdl_host(std::string& cause);

}  // namespace quorla
