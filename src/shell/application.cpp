#include "shell/application.h"

#include "toolkit/poll.h"

namespace quorla {
namespace {

/// The main loop: every pass polls the desktop until the program ends through `bye`.
[[noreturn]] void main_loop(Toolkit& tk) {
    for (;;) pressed(tk);
}

}  // namespace

int run_application(int argc, char** argv, const BuildConfig& config, const HostFactory& open_host) {
    (void)argv;
    std::unique_ptr<Host> host;
    std::unique_ptr<Toolkit> tk;
    try {
        tk = initwin(config, open_host, host);
        tk->exit_options.skip_animation = argc > 1;
        finish_stages();
        mouse_cursor(*tk, true);
        show_frame(*tk, true);
        main_loop(*tk);
    } catch (const ProgramExit& exit) {
        return finish_exit(tk.get(), exit.code);
    }
}

}  // namespace quorla
