// What the engine asks of the program around it. With no observer a run goes bare: no display,
// no questions, no external programs and no clock.
#pragma once

#include <cstdint>
#include <string>

#include "net/records.h"

namespace quorla {

/// The engine's view of its front end.
class EngineObserver {
  public:
    virtual ~EngineObserver() = default;

    /// After each event of the display modes (Event, Step, Run slow): paint, log, break point,
    /// monitoring windows. t is the transition that completed or started.
    virtual void showevent(Index t) = 0;
    /// Run slow with a delay per time unit: waits this many milliseconds after a step.
    virtual void wait_ms(std::int64_t ms) = 0;
    /// During settling: true when input is pending and the user confirms breaking it off.
    virtual bool break_settling(bool automatic) = 0;
    /// Automatic settling met the end of the run: shows the end-of-run message.
    virtual void eosmessage() = 0;
    /// Runs an external program with its arguments (a transition whose name begins with "#"),
    /// without a command interpreter, its output discarded; waits until it ends.
    virtual void execprog(const std::string& program, const std::string& arguments) = 0;
    /// The clock in ticks of about 18.2 per second, for the speed benchmark.
    virtual std::int64_t ticks() = 0;
};

}  // namespace quorla
