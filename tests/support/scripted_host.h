// A Host for tests: virtual time, and a script of user actions that it supplies whenever the program
// waits (or, in a working loop, whenever a step falls due). A script that runs out fails the test, and
// so do steps left over (check `finished()` at the end).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"

namespace quorla::test {

/// Thrown when the program waits for input and the script has nothing more to give.
struct ScriptRanOut : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptedHost : public Host {
  public:
    /// Each step falls due `pace_ms` after the previous one unless it says otherwise; the default
    /// is slower than a double click.
    explicit ScriptedHost(std::int64_t pace_ms = 500) : pace_ms_(pace_ms) {}

    // --- the script: each call adds one step ---
    ScriptedHost& move(int x, int y);
    ScriptedHost& press(int x, int y, int button = 1);
    ScriptedHost& release(int x, int y, int button = 1);
    ScriptedHost& click(int x, int y, int button = 1);  // press and release at once
    ScriptedHost& double_click(int x, int y);
    ScriptedHost& drag(int x1, int y1, int x2, int y2);  // press, moves, release
    ScriptedHost& type(const std::string& text);         // characters (one step each)
    ScriptedHost& key(int code);                         // a key code as in `key`: >0 char, <0 -scan
    ScriptedHost& key_down(int code);                    // the same, held: its release comes later
    ScriptedHost& key_up();                              // a key held before is let go
    ScriptedHost& close_window();
    ScriptedHost& wait(std::int64_t ms);              // the user does nothing for ms
    ScriptedHost& then(std::function<void()> check);  // runs check when the step falls due
    ScriptedHost& after(std::int64_t ms);             // the next step falls due ms after the last

    /// True when every step was supplied.
    bool finished() const { return steps_.empty(); }
    std::size_t steps_left() const { return steps_.size(); }
    /// The frames presented so far, and the last one.
    int frames() const { return frames_; }
    /// How often the program asked for input: a wait that spins asks thousands of times a second.
    long polls() const { return polls_; }
    const std::vector<std::uint8_t>& last_frame() const { return last_frame_; }
    bool pointer_visible() const { return pointer_visible_; }
    int last_tone() const { return tone_; }

    // --- Host ---
    void present(const Screen& screen) override;
    std::optional<InputEvent> next_event() override;
    void wait_until(std::int64_t deadline_ms) override;
    std::int64_t now_ms() override { return now_; }
    CivilTime local_time() override;
    void warp_pointer(int x, int y) override;
    void show_pointer(bool visible) override { pointer_visible_ = visible; }
    void tone(int hz) override { tone_ = hz; }

    /// Virtual start time of day (for the tick counter and the clock texts).
    CivilTime start_time{2026, 3, 5, 4, 10, 0, 0, 0};

  private:
    struct Step {
        std::int64_t delay_ms = 0;
        std::vector<InputEvent> events;
        std::function<void()> check;
    };
    ScriptedHost& add(std::vector<InputEvent> events, std::function<void()> check = nullptr);
    bool supply_due_step();

    std::int64_t pace_ms_;
    std::optional<std::int64_t> next_delay_;
    std::deque<Step> steps_;
    std::deque<InputEvent> queue_;
    std::int64_t now_ = 0;
    std::int64_t last_step_at_ = 0;
    int idle_waits_ = 0;
    int pointer_x_ = 320, pointer_y_ = 240;
    bool pointer_visible_ = false;
    int tone_ = 0;
    int frames_ = 0;
    long polls_ = 0;
    std::vector<std::uint8_t> last_frame_;
};

}  // namespace quorla::test
