// The Test menu and what it sets up around a run: seed and settling, the statistics tables, the
// simulation log and the break point; the break-point test of each shown event and the message at
// the end of a run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/engine.h"
#include "toolkit/lists.h"
#include "toolkit/toolkit.h"

namespace quorla {

struct App;

/// The break point: which observation of which element, when it breaks and what it does then.
struct BreakPoint {
    int breakf = 1;          // observation 1..9
    Index breakp = 1;        // the transition or place
    bool brc1 = false;       // break when the value is below breakr1
    bool brc2 = false;       // break when the value is above breakr2
    bool brc3 = false;       // break when the value lies strictly between breakr1 and breakr2
    double breakr1 = 1.0;    // the lower value
    double breakr2 = 1.0;    // the upper value
    bool breakc = true;      // stop the run
    bool beepc = false;      // beep
    Comp breakdelay = 0;     // edited in the dialog; nothing else reads it
    ListState element_list;  // the dialog's element list and its position
    [[nodiscard]] bool armed() const { return brc1 || brc2 || brc3; }
};

/// The simulation log: a file in the model directory that each shown event appends an entry to.
struct LogFile {
    int logr = 0;                     // 0 off, 1 on
    bool nmarkc = false;              // log the marking of all places
    std::string name = "noname.log";  // the log's file name, kept through the passes of the dialog
    std::string file;                 // the file entries go to (directory and name); empty while none is open
    bool failed = false;  // writing failed and was reported; nothing more is tried until it is reopened
};

/// The Test submenu's rows and position.
struct TestMenuState {
    int sel = 1, top = 0;
};

/// True when the value v of the break point's observation breaks the run.
[[nodiscard]] bool break_condition(const BreakPoint& b, double v);
/// The break-point test of one shown event: reads the observation once; with "break" set it ends the
/// run (eos 3), with "beep" set it beeps.
void breakpoint(Toolkit& tk, BreakPoint& b, Net& net, Engine& run);

/// The message for the run's end code (1 "End  of  Simulation", 2 "Exceeding TimeRange",
/// 3 "Break Point arrived", after which the run may go on); nothing while it runs.
void eosmessage(Toolkit& tk, Engine& run);

/// How a log is (re)opened: Continue appends when a log was open before, Fresh starts it anew, and
/// Append goes on in a file that exists (the one just shown in the text editor).
enum class LogStart { Continue, Fresh, Append };
/// Opens (or reopens) the log at dir + log.name: for appending as start says and the file allows,
/// otherwise created anew with its header. False (reported once) when it cannot be written.
[[nodiscard]] bool open_log(Toolkit& tk, LogFile& log, const Net& net, const std::string& dir,
                            LogStart start);
/// Appends the entry of the event of t when the log is on and open; a failure is reported once.
void log_event(Toolkit& tk, LogFile& log, const Net& net, const Engine& run, Index t);

/// The log file name of a typed name: up to and including its first "." (added when it has none) + "log".
[[nodiscard]] std::string log_name(const std::string& typed);

/// The Test submenu (opened from the menu bar while a net with a transition is loaded).
void testmenu(App& app);
/// The "Log-File" dialog: log on or off, with or without the marking, under a typed name.
void logmenu(App& app);
/// The "Break Point" dialog.
void breakmenu(App& app);

}  // namespace quorla
