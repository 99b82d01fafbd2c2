// How a long computation of an analysis meets the user: it asks now and then whether to break off,
// reports its progress, and has the end of a run announced.
#pragma once

#include "net/engine.h"

namespace quorla {

/// How a run of an analysis ended.
enum class RunOutcome {
    Done,    // the computation finished
    Broken,  // the user confirmed the break
    Ended,   // the net ended by itself (end of simulation, time range); its message was shown
};

class RunControl {
  public:
    virtual ~RunControl() = default;
    /// Called after every engine step: true when the user asked to break and confirmed it.
    /// Cheap: it reaches the desktop only about once a frame.
    [[nodiscard]] virtual bool should_break() = 0;
    /// Asks at once whether to break (input arrived while the run settled and the user declined to
    /// break off the settling): true when confirmed.
    [[nodiscard]] virtual bool confirm_break() { return false; }
    /// Shows the fraction done, 0 to 1.
    virtual void progress(double fraction) = 0;
    /// The net ended during a run: shows why.
    virtual void eosmessage() = 0;
};

/// For the time of an analysis' runs, the engine's settlings pass a key that the user did not mean
/// for them on to the analysis' own break question.
class RunBreakScope {
  public:
    RunBreakScope(Engine& engine, RunControl& control) : engine_(engine) {
        engine.break_run = [&control] { return control.confirm_break(); };
    }
    ~RunBreakScope() { engine_.break_run = nullptr; }
    RunBreakScope(const RunBreakScope&) = delete;
    RunBreakScope& operator=(const RunBreakScope&) = delete;

  private:
    Engine& engine_;
};

/// A control that never breaks and shows nothing: for tests and benchmarks.
class SilentControl : public RunControl {
  public:
    bool should_break() override { return false; }
    void progress(double) override {}
    void eosmessage() override {}
};

}  // namespace quorla
