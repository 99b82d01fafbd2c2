// The entry points of the graphic editor that the main program and the shell call.
#pragma once

#include "editor/context.h"
#include "editor/elements.h"
#include "net/modelreader.h"

namespace quorla {

/// The editor loop; returns when the user leaves it for the menu bar (editflag cleared).
void editnet(EditorContext& c);

/// Chooses the first zoom whose view holds every placed element, and scrolls to them when they lie
/// outside the view.
void autozoom(const Net& net, View& view);
/// Full redraw of the net area.
void xscroll(EditorContext& c);
/// The status line values: time, events and steps; file name, free clusters and calendar entries.
void showstep(EditorContext& c);
void showstep2(EditorContext& c);
/// Draws the status line and tool bar; refreshes what changes on them.
void setstatus(EditorContext& c);
void showstatus(EditorContext& c);

/// n simulation buttons from (x, y), h apart and (w - 1) x h pixels each; button `pressed` drawn
/// pressed (0 none).
void showbar(Toolkit& tk, int x, int y, int w, int h, int pressed, int n);
/// The simulation buttons of the tool bar: the first one's top, their pitch, and the pixels each
/// covers, where it is drawn and where it answers a press.
inline constexpr int kSimButtonY = 364, kSimButtonPitch = 19, kSimButtonW = 29, kSimButtonH = 19;
/// The square buttons of the tool bar: button k (0 to 5 the modes, 6 the blank box, 7 to 9 the
/// Scope, Calendar and Queue toggles) covers the kToolButtonSize pixels from kToolButtonY +
/// kToolButtonPitch * k down, where it is drawn and where it answers a press.
inline constexpr int kToolButtonY = 17, kToolButtonPitch = 30, kToolButtonSize = 29;
[[nodiscard]] constexpr int tool_button_y(int k) { return kToolButtonY + kToolButtonPitch * k; }

/// The activity of every placed transition and the mark of every placed place, drawn anew; what
/// lies under an open window is left alone.
void repaint_activity(EditorContext& c);

/// Shows a run just started anew: the activity of the net, the open monitoring windows and the
/// status values.
void show_new_run(EditorContext& c);
/// Shows where a run that went on unseen stands: the same, but the scope, which samples the run
/// at each refresh, is left as it is.
void show_run(EditorContext& c);

/// The simulation buttons.
void newreset(EditorContext& c);
void stepevent(EditorContext& c);
void stepstep(EditorContext& c);
void runslow(EditorContext& c);
void runfast(EditorContext& c);

/// Places the elements without a position (after a load with automatic placing on, or from the
/// Placing dialog); from_dialog marks the positions as changed.
void autoplace(EditorContext& c, bool from_dialog);

/// The "Syntax Error" window with the term, line and column; closes on Ok, Enter or Esc.
void show_syntax_error(Toolkit& tk, const NetColours& colours, const SyntaxError& error);

}  // namespace quorla
