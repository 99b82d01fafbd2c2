// The Options dialog as the Options menu opens it, with the net area redrawn afterwards.
#pragma once

namespace quorla {

struct App;

/// The net view follows its zoom: the zoom list's row, the scale, and a scroll position within the grid.
void view_takes_zoom(App& app);

/// The end of the program plays its closing animation unless there were command-line arguments or
/// "fast start & exit" is set now.
void follow_fast_start(App& app);

/// The "Options" dialog, then the net area, grid and scroll bars redrawn for the new settings.
void prefsmenu(App& app);

}  // namespace quorla
