// What happens around each shown event of a run: the break-point test, the log entry, and the
// message at the end of a run.
#include "base/text.h"
#include "net/eventlog.h"
#include "net/measures.h"
#include "platform/files.h"
#include "shell/testmenu.h"
#include "toolkit/dialog.h"
#include "toolkit/poll.h"
#include "toolkit/windows.h"

namespace quorla {

bool break_condition(const BreakPoint& b, double v) {
    return (b.brc1 && v < b.breakr1) || (b.brc2 && v > b.breakr2) ||
           (b.brc3 && b.breakr1 < v && v < b.breakr2);
}

void breakpoint(Toolkit& tk, BreakPoint& b, Net& net, Engine& run) {
    DrawContext draw = run.draw();
    const double v = vpoint(net, run.watch, run.time, draw, b.breakf, b.breakp);
    if (!break_condition(b, v)) return;
    if (b.breakc) run.eos = RunEnd::BreakPoint;
    if (b.beepc) beep(tk);
}

void eosmessage(Toolkit& tk, Engine& run) {
    const char* text = nullptr;
    switch (run.eos) {
        case RunEnd::Dead:
            text = "End  of  Simulation";
            break;
        case RunEnd::TimeRange:
            text = "Exceeding TimeRange";
            break;
        case RunEnd::BreakPoint:
            text = "Break Point arrived";
            break;
        case RunEnd::Running:
            return;
    }
    const int before = tk.windows.pwin;
    activewindow(tk, 0);
    ok(tk, 220, 215, text);
    if (run.eos == RunEnd::BreakPoint) run.eos = RunEnd::Running;  // the run may be continued
    if (tk.windows.win[before].dx != 0) activewindow(tk, before);
}

std::string log_name(const std::string& typed) {
    std::string name = trimmed(typed);
    if (ends_with_nocase(name, ".log")) return name;  // whole, points and all
    const auto dot = extension_point(name);
    if (dot == std::string::npos) return name + ".log";
    return name.substr(0, dot + 1) + "log";
}

bool open_log(Toolkit& tk, LogFile& log, const Net& net, const std::string& dir, LogStart start) {
    const bool was_open = !log.file.empty();
    log.file = dir + log_name(log.name);
    log.failed = false;
    // Appending goes on only into a log that exists; a new one starts with its header.
    const bool goes_on = start == LogStart::Append || (start == LogStart::Continue && was_open);
    const bool append = goes_on && file_exists(log.file);
    if (append || write_file_safely(log.file, log_header(net, log.nmarkc))) return true;
    log.failed = true;
    ok(tk, 215, 205, "Can`t create file");
    return false;
}

void log_event(Toolkit& tk, LogFile& log, const Net& net, const Engine& run, Index t) {
    if (log.logr != 1 || log.file.empty() || log.failed) return;
    if (append_file(log.file, log_entry(net, run, t, log.nmarkc))) return;
    log.failed = true;  // reported once; the run goes on
    ok(tk, 215, 205, "Can`t create file");
}

}  // namespace quorla
