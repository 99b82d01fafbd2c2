// A watchdog for a monkey run: when the program stops reaching the host for a while of real time,
// it reports and ends the process, so that a hang shows where the run was.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace quorla::monkey {

class Watchdog {
  public:
    /// report is called before the process ends; it runs on the watchdog's thread.
    Watchdog(std::chrono::seconds limit, void (*report)());
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Counted by the host at each call: the program is alive.
    std::atomic<std::int64_t> beats{0};

  private:
    void watch();

    std::chrono::seconds limit_;
    void (*report_)();
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace quorla::monkey
