// What the engine asks of the program around it. With no observer a run goes bare: no display,
// no questions, no external programs and no clock.
#pragma once

#include <cstdint>
#include <string>

#include "net/records.h"

namespace quorla {

/// What the user answered when input arrived while a run settled.
enum class SettlingAnswer : std::uint8_t {
    NoInput,  // nothing asked
    GoOn,     // asked, and the settling goes on
    Break,    // the settling is broken off: a fixed settling's time becomes 0
};

/// The engine's view of its front end.
class EngineObserver {
  public:
    virtual ~EngineObserver() = default;

    /// After each event of the display modes (Event, Step, Run slow): paint, log, break point,
    /// monitoring windows. t is the transition that completed or started.
    virtual void showevent(Index t) = 0;
    /// Run slow with a delay per time unit: waits this many milliseconds after a step.
    virtual void wait_ms(std::int64_t ms) = 0;
    /// A settling begins, which may take long: the front end shows that the program waits and
    /// that a key breaks it off. Each begin is followed by one end.
    virtual void begin_settling(bool automatic) { (void)automatic; }
    virtual void end_settling() {}
    /// During settling, after each step: when input is pending, asks whether to break it off.
    virtual SettlingAnswer break_settling(bool automatic) = 0;
    /// Automatic settling met the end of the run: shows the end-of-run message.
    virtual void eosmessage() = 0;
    /// Runs an external program with its arguments (a transition whose name begins with "#"),
    /// without a command interpreter, its output discarded; waits until it ends.
    virtual void execprog(const std::string& program, const std::string& arguments) = 0;
    /// The clock in ticks of about 18.2 per second, for the speed benchmark.
    virtual std::int64_t ticks() = 0;
};

}  // namespace quorla
