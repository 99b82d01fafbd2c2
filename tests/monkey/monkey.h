// The monkey: seeded random keys, clicks and drags fed to the whole application, sessions one after
// the other until its event budget is spent, with the invariants checked as it goes.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "monkey/invariants.h"
#include "monkey/monkey_host.h"
#include "monkey/reach.h"
#include "monkey/watchdog.h"
#include "shell/app.h"

namespace quorla::monkey {

/// What a monkey run did, and the recent actions for a report.
struct Journal {
    std::uint64_t seed = 0;
    std::int64_t actions = 0;
    std::int64_t sessions = 0;
    std::int64_t quits = 0;        // sessions that the program ended itself
    std::int64_t round_trips = 0;  // model round trips checked
    std::int64_t escapes = 0;      // times the monkey Esc-ed back to the editor and checked the stack
    std::int64_t longest_work_ms = 0;
    std::map<std::string, std::int64_t> windows;  // window geometries seen on top, and how often
    Tally reached;                                // windows, menu rows, files and Solve runs reached
    std::deque<std::string> recent;               // the last actions, newest last
    std::string session;                          // what the current session started with

    void note(std::string action);
    /// The recent actions and the run's position, for a failure report.
    [[nodiscard]] std::string report() const;
};

/// Makes up the actions, weighted so that every menu, dialog and control is reached, and checks
/// the invariants between them.
class Monkey : public ActionSource {
  public:
    Monkey(std::mt19937_64& rng, Toolkit& tk, App& app, Journal& journal, FolderWatch& files)
        : rng_(rng), tk_(tk), app_(app), journal_(journal), files_(files) {}
    void next_action(MonkeyHost& host, bool working) override;
    /// After each event the editor shows.
    void after_event();
    /// Counts what the session wrote since the last look; called once more as the session ends.
    void finish() { look_at_files(); }

  private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    void check_state();
    /// Counts what the program shows now that it did not show at the last look.
    void observe();
    void observe_solve();
    /// Counts the files written since the last look, by format.
    void look_at_files();
    /// The submenu open on top, or nothing.
    SubMenu* open_submenu(const Window& top);
    void in_submenu(MonkeyHost& h, const Window& top, SubMenu& sub);
    /// Steps that a dialog needs to do its work, by the dialog's title; false when none was taken.
    bool on_purpose(MonkeyHost& h, const Window& top);
    bool escape_back(MonkeyHost& h);
    void in_dialog(MonkeyHost& h, const Window& top);
    void at_editor(MonkeyHost& h);

    // Actions.
    void click(MonkeyHost& h, int x, int y, int button = 1);
    void double_click(MonkeyHost& h, int x, int y);
    void drag(MonkeyHost& h, int x1, int y1, int x2, int y2);
    void key(MonkeyHost& h, int code, const std::string& what);
    void type_text(MonkeyHost& h);
    void random_key(MonkeyHost& h);
    void net_point(int& x, int& y);
    void click_in(MonkeyHost& h, const Window& w);

    std::mt19937_64& rng_;
    Toolkit& tk_;
    App& app_;
    Journal& journal_;
    FolderWatch& files_;
    std::vector<std::pair<int, std::string>> seen_windows_;      // slots and geometries at the last look
    std::map<std::pair<int, std::string>, std::string> titles_;  // the titles read, by window
    bool format_chosen_ = false;  // a row of the export format list was clicked
    std::string top_title_;       // the title of the window on top, or ""
    std::string solved_;          // the curves' outline at the last look
    RunInvariants invariants_;
    int escaping_ = 0;  // Esc presses so far while going back to the editor; 0 when not
    std::int64_t next_escape_ = 150;
    bool escape_asked_ = false;     // the last step going back was an Esc ...
    std::size_t escape_depth_ = 0;  // ... with so many windows open before it
    std::string traced_;            // the window stack last traced
};

/// A model that each session's folder holds beside the examples: a ring that fills every array of
/// the smaller build.
inline constexpr const char* kRingModel = "ring.pel";

/// Where a run may write, and how long it goes on.
struct RunConfig {
    std::uint64_t seed = 1;
    std::int64_t events = 10000;      // input events to feed, over all sessions
    std::string scratch;              // the run's folder, with a trailing "/"
    std::string examples;             // the example models to copy into each session's folder
    std::string help;                 // the help file to put beside the program
    std::vector<std::string> models;  // the sessions' models in turn; "" is the empty model
    std::int64_t hang_ms = 300000;    // virtual time the program may work without waiting
};

/// Runs sessions of the whole application until the budget is spent, keeping the journal; throws
/// Fault with the journal's report on the first fault.
void run_monkey(const RunConfig& config, Watchdog& watchdog, Journal& journal);

}  // namespace quorla::monkey
