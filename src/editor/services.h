// What the editor asks of the application above it: saving, the textual edit, the monitoring
// windows, the end-of-run message, the per-event log and break point, and the menu bar.
#pragma once

#include "net/edits.h"
#include "net/records.h"

namespace quorla {

struct EditorServices {
    virtual ~EditorServices() = default;
    /// Saves the model to its file; false when that failed (the shell has then said so).
    [[nodiscard]] virtual bool save_model() = 0;
    /// Opens the model file in the text editor at line and column (0 and 0: where the shell last
    /// put it, the place of a syntax error); reloads it afterwards.
    virtual void textual_edit(int linenr, int rownr) = 0;
    /// The end-of-run message for the engine's end code.
    virtual void eosmessage() = 0;
    /// After each shown event: the log line, the break point test and the open monitoring windows.
    virtual void after_event(Index t) = 0;
    /// Monitoring windows: open one (the shell pushes it on the window stack), refresh it, let the
    /// user work in it after a click in it.
    virtual void setscope() = 0;
    virtual void showscope() = 0;
    virtual void editscope() = 0;
    virtual void setcalendar() = 0;
    virtual void showcalendar() = 0;
    virtual void setqueue() = 0;
    virtual void showqueue() = 0;
    virtual void editqueue() = 0;
    /// An element was deleted or renumbered: the break-point and queue-window elements follow.
    virtual void element_deleted(const Renumbering& r) = 0;
    /// Redraws the menu bar's titles with Test and Solve enabled as the net allows.
    virtual void freshmenu() = 0;
};

}  // namespace quorla
