// The editor's state between its passes: tool mode, selection, mark, pointer cell and open windows.
#pragma once

#include <cstdint>

#include "net/records.h"

namespace quorla {

/// Tool modes of the tool bar.
enum class ToolMode : std::uint8_t { Edit = 1, Place = 2, Transition = 3, Arc = 4, Token = 5, Text = 6 };

/// What a click selected.
enum class Selection : std::uint8_t {
    Nothing = 0,     // nothing hit
    Place = 1,       //
    Transition = 2,  //
    InputArc = 3,    // place to transition
    OutputArc = 4,   // transition to place
    Text = 5,        //
    Group = 6,       // a marked group
    None = 255,      // nothing selected
};

struct EditorState {
    bool editflag = true;                    // the editor is active
    ToolMode settyp = ToolMode::Edit;        // tool mode
    std::uint8_t optyp = 1;                  // 1 create elements, 2 give positions to unplaced ones
    Selection movetyp = Selection::None;     // kind of the selected element
    Index movepos = 0;                       // its number
    Selection oldmovetyp = Selection::None;  // the previous selection, or the element under the press
    Index oldmovepos = 0;
    int mx = 0, my = 0;      // grid cell of the pointer (in the view while waiting, absolute after a click)
    int oldx = 0, oldy = 0;  // absolute cell last shown in the status line
    // The mark rectangle, in cells.
    bool markflag = false;
    double markx = 0, marky = 0, markdx = 0, markdy = 0;
    double oldmarkx = 0, oldmarky = 0;  // the mark's corner when the current drag began
    Index lastarc = 0;                  // the arc the last arc hit test chose, for cycling
    int dragact = 0;                    // 0 a new rubber band, 1..8 a handle, 9 inside the mark
    bool dragflag = false;
    // Window-stack slots of the open monitoring and property windows; 0 = closed.
    int scopeflag = 0, calflag = 0, queueflag = 0, paramflag = 0;
    int tooltip_shown = 0;    // the tooltip on the screen
    std::uint8_t placer = 0;  // automatic placing: 0 only elements without a position, 1 all
    std::uint8_t startr = 1;  // start layout: 0 from pattern, 1 from current, 2 from zero
};

}  // namespace quorla
