// The application: start-up stages, the main loop and the orderly end.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"
#include "shell/app.h"
#include "toolkit/exit.h"

namespace quorla {

/// Opens the desktop; nothing, with the cause, when there is none.
using HostFactory = std::function<std::unique_ptr<Host>(std::string& cause)>;

/// Runs the program and returns its exit code.
int run_application(int argc, char** argv, const BuildConfig& config, const HostFactory& open_host);

/// The start-up of the application after the toolkit's, with basedir set: stages, the model from the
/// command line or the one remembered, the screen. args are the command-line arguments after the
/// program's name.
void start_application(App& app, const std::vector<std::string>& args, const BuildConfig& config);

/// The main loop: the editor and the menu bar take turns until the program ends.
[[noreturn]] void main_loop(App& app);

}  // namespace quorla
