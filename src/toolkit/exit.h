// Start-up checks with their stage file, and the one orderly way out of the program.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/toolkit.h"

namespace quorla {

/// What the build gives the start-up: its memory configuration.
struct BuildConfig {
    bool pmode = true;                   // protected-mode build
    long largest_free_block = 16777216;  // bytes in the heap's largest free block
};

/// Rewrites the stage file "quorla.err" in the current directory with the stage's name. A stage that
/// hangs or crashes leaves its name behind; failures to write are ignored.
void announce_stage(const std::string& stage);
/// Erases the stage file at the end of start-up.
void finish_stages();

/// Ends a failed start-up: clears the text screen, prints the message (and a further line when given),
/// waits for a key when standard input is a terminal, and ends the program with exit code 1.
[[noreturn]] void startup_failure(const std::string& message, const std::string& cause = "");

/// The toolkit's start-up checks in their order: processor, memory, mouse, keyboard hook, graphics.
/// make_host opens the display (the graphics stage); it returns nothing and names the cause on failure.
std::unique_ptr<Toolkit> initwin(const BuildConfig& config,
                                 const std::function<std::unique_ptr<Host>(std::string& cause)>& make_host,
                                 std::unique_ptr<Host>& host_out);

/// Ends the program (never returns): the closing animation unless skipped, then unwinds to main,
/// which finishes the exit with `finish_exit`.
[[noreturn]] void bye(Toolkit& tk);

/// The end of every orderly run: prints "Have a nice day !", erases the work files this run created.
int finish_exit(Toolkit* tk, int code);

}  // namespace quorla
