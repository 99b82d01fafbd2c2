// What the stand-in editor was asked to do.
#pragma once

#include <functional>

#include "net/records.h"

namespace quorla {

struct EditorCalls {
    std::function<void(Index)> showevent;  // what the net display does after each shown event
    int autozoom = 0, xscroll = 0, restoreall = 0, autoplace = 0;
    int syntax_line = 0;  // the line of the last syntax error shown
};
EditorCalls& editor_calls();

}  // namespace quorla
