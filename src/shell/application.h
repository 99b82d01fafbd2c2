// The application: start-up stages, the main loop and the orderly end.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"
#include "toolkit/exit.h"

namespace quorla {

/// Opens the desktop; nothing, with the cause, when there is none.
using HostFactory = std::function<std::unique_ptr<Host>(std::string& cause)>;

/// Runs the program and returns its exit code.
int run_application(int argc, char** argv, const BuildConfig& config, const HostFactory& open_host);

}  // namespace quorla
