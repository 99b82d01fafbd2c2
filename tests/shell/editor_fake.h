// What the stand-in editor was asked to do.
#pragma once

namespace quorla {

struct EditorCalls {
    int autozoom = 0, xscroll = 0, restoreall = 0, autoplace = 0;
    int syntax_line = 0;  // the line of the last syntax error shown
};
EditorCalls& editor_calls();

}  // namespace quorla
