#include "platform/ports.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace quorla {
namespace {

int open_port(Port port, bool nonblocking) {
    const std::string device = port_device(port);
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY;
    if (nonblocking) flags |= O_NONBLOCK;
    // A file named by the environment is created; a device is never created.
    if (device.rfind("/dev/", 0) != 0) flags |= O_CREAT;
    return ::open(device.c_str(), flags, 0644);
}

}  // namespace

std::string port_device(Port port) {
    static constexpr const char* names[] = {"QUORLA_LPT1", "QUORLA_LPT2", "QUORLA_LPT3", "QUORLA_COM1",
                                            "QUORLA_COM2"};
    static constexpr const char* devices[] = {"/dev/lp0", "/dev/lp1", "/dev/lp2", "/dev/ttyS0", "/dev/ttyS1"};
    const int i = static_cast<int>(port) - 1;
    if (i < 0 || i > 4) return devices[0];
    if (const char* named = std::getenv(names[i]); named && *named) return named;
    return devices[i];
}

bool port_ready(Port port) {
    const int fd = open_port(port, true);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool port_write(Port port, std::string_view bytes) {
    const int fd = open_port(port, false);
    if (fd < 0) return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return (::close(fd) == 0) && ok;
}

}  // namespace quorla
