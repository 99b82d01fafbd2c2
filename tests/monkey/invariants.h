// What must hold whenever the program asks for input: the run's state, the model file's round trip
// and the window stack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/state.h"
#include "net/engine.h"
#include "net/records.h"
#include "toolkit/toolkit.h"

namespace quorla::monkey {

/// The rules of the run between two looks at it. Throws Fault when one is broken.
class RunInvariants {
  public:
    /// Markings within capacity, token queues that add up, calendar entries not in the past, and
    /// tokens conserved where every transition gives back what it takes. Rules that compare with the
    /// last look hold only while the model is unchanged.
    void check(const Net& net, const Engine& engine);

    /// After each event shown: within one run (the event count one higher than at the last event)
    /// the clock never goes back.
    void check_event(const Engine& engine);
    /// Between two inputs: when the run moved without showing its events (a fast run, a reset, an
    /// analysis), the next event shown may belong to another run.
    void between_events(const Engine& engine);

  private:
    void check_queues(const Net& net, const Engine& engine) const;
    void check_calendar(const Net& net, const Engine& engine) const;
    void check_capacity(const Net& net, bool same_model) const;
    void check_conservation(const Net& net, const Engine& engine, bool same_model, bool reset);

    std::string model_;  // the model text at the last look
    Comp time_ = 0;
    std::int64_t event_ = 0, takt_ = 0;
    Comp event_time_ = 0;            // the clock at the last event shown
    std::int64_t event_count_ = -1;  // the event count then
    std::vector<bool> within_;       // place p was within its capacity at the last look
    std::int64_t tokens_ = -1;       // tokens held and in flight at the last look; -1 when not counted
};

/// Writes the model, reads it back and writes it again; throws Fault when the second text differs
/// or does not read. Custom tables are read from dir, as a load would.
void check_round_trip(const Net& net, const std::string& dir);

/// Open windows other than the screen and the background windows that the editor keeps (scope,
/// calendar, queue and property window): after Esc back to the editor there are none.
[[nodiscard]] std::vector<int> stray_windows(const Toolkit& tk, const EditorState& editor);

/// The window stack as text, for a report.
[[nodiscard]] std::string describe_windows(const Toolkit& tk);

}  // namespace quorla::monkey
