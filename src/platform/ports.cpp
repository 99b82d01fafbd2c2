#include "platform/ports.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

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

/// Holds SIGPIPE back while a job is written: a pipe whose reader has gone then fails the write with
/// EPIPE instead of ending the program. A SIGPIPE raised meanwhile is taken before the mask returns.
class SigpipeHeld {
  public:
    SigpipeHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
        sigpending(&pending);
        was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~SigpipeHeld() {
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        if (!was_pending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

  private:
    sigset_t pipe_{};
    sigset_t old_{};
    bool was_pending_ = false;
};

using Clock = std::chrono::steady_clock;

/// Waits a little for fd to take bytes again; false once it has taken none since `since` for stall_ms.
/// A device without a poll of its own always reports itself writable, so each wait also sleeps a
/// millisecond, which keeps a busy printer from spinning a core.
bool wait_writable(int fd, Clock::time_point since, int stall_ms) {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
    if (waited >= stall_ms) return false;
    pollfd p{fd, POLLOUT, 0};
    const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(stall_ms - waited, 100)));
    if (n < 0 && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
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

bool port_write(Port port, std::string_view bytes, int stall_ms) {
    // Opened without blocking, as the ready test does: a pipe that nobody reads fails at once instead
    // of holding the program in open() for ever.
    const int fd = open_port(port, true);
    if (fd < 0) return false;
    const SigpipeHeld held;
    bool ok = true;
    Clock::time_point progress = Clock::now();
    while (ok && !bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            progress = Clock::now();
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            ok = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait_writable(fd, progress, stall_ms);
        }
    }
    return (::close(fd) == 0) && ok;
}

}  // namespace quorla
