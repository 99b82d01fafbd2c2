// Quorla: the program. The two builds differ only in their memory configuration.
#include "platform/sdl/sdl_host.h"
#include "shell/application.h"

int main(int argc, char** argv) {
    const quorla::BuildConfig config{QUORLA_PMODE != 0, QUORLA_LARGEST_FREE_BLOCK};
    return quorla::run_application(argc, argv, config, quorla::open_sdl_host);
}
