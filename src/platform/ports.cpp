#include "platform/ports.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace quorla {
namespace {

constexpr std::array<std::string_view, 5> names{"LPT1", "LPT2", "LPT3", "COM1", "COM2"};
constexpr std::array<const char*, 5> devices{"/dev/lp0", "/dev/lp1", "/dev/lp2", "/dev/ttyS0", "/dev/ttyS1"};

int index_of(int port) { return port >= 1 && port <= 5 ? port - 1 : 0; }

/// The environment's choice of device or file for the port, when it names one.
const char* configured(int port) {
    const std::string var = "QUORLA_" + std::string(names[static_cast<std::size_t>(index_of(port))]);
    const char* v = std::getenv(var.c_str());
    return v && *v ? v : nullptr;
}

/// Opens the port without blocking; a configured file is created when missing, a device never is.
int open_port(int port) {
    if (const char* f = configured(port)) return ::open(f, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    return ::open(devices[static_cast<std::size_t>(index_of(port))], O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

std::string_view port_name(int port) { return names[static_cast<std::size_t>(index_of(port))]; }

std::string port_device(int port) {
    if (const char* f = configured(port)) return f;
    return devices[static_cast<std::size_t>(index_of(port))];
}

bool port_ready(int port) {
    const int fd = open_port(port);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool port_write(int port, std::string_view bytes) {
    const int fd = open_port(port);
    if (fd < 0) return false;
    // The job is written whole: the port may take it in pieces, and a busy device asks to wait.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace quorla
