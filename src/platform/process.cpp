/*
 * Finds a program by its bare name, runs it with its standard streams on /dev/null and blocks
 * until it ends. The result tells whether it was started; its exit status is not passed on.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace quorla {
namespace {

bool executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

/// NAME.exe in the current directory, else in the folders of PATH; empty when not found. The name is
/// a file name, never a path or a command: it may not hold "/" (or be empty).
std::string find_program(const std::string& name) {
    // A NUL would end the name early in c_str(), so a file other than the one named would be
    // tested and started.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        return {};
    const std::string file = name + ".exe";
    if (executable("./" + file)) return "./" + file;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string dir(dirs.substr(0, colon));
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        // An empty entry is skipped: "/a::/b" tries /a and then /b.
        if (dir.empty()) continue;
        std::string candidate = dir;
        candidate.append("/").append(file);
        if (executable(candidate)) return candidate;
    }
    return {};
}

}  // namespace

bool run_program(const std::string& name) {
    const std::string program = find_program(name);
    if (program.empty()) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens take place in the child; the caller's own descriptors 0 to 2 stay as they are.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    // A signal can interrupt the wait, so it is repeated; without the wait an ended child would
    // stay behind as a zombie.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace quorla
