// The model file as the menus handle it: where it lives, loading it into the application with the
// run and the view set up, saving it with the failure shown, and the main screen after a change.
#pragma once

#include <string>

#include "net/records.h"

namespace quorla {

struct App;

/// The directory the model lives in: where it was loaded from or last saved to.
[[nodiscard]] std::string model_dir(const App& app);
/// The model lives in dir from now on (with a trailing separator); photos are written there.
void set_model_dir(App& app, const std::string& dir);
/// Fixes the model's directory before a dialog lets the user browse away from it.
void pin_model_dir(App& app);

/// Whether a load fits the view to the net: Open and the start do, reading back the edited text
/// keeps the view the user had (automatic placing still fits it to what it placed).
enum class ViewFit { Fit, Keep };

/// Loads dir + name as the model. On success the run is initialised (speed benchmark, seeds,
/// initsim) and the view fitted as asked; on failure the model is empty, a syntax error is shown and
/// its line and column are kept for Edit Text. `filename` becomes name either way. True when loaded.
bool open_model_file(App& app, const std::string& dir, const std::string& name, ViewFit fit = ViewFit::Fit);

/// Writes the model as dir + name; on success `filename` is the file written, the model lives in
/// dir and the change flags are cleared. On failure "Can`t create file" is shown and nothing changes.
[[nodiscard]] bool save_model_as(App& app, const std::string& dir, const std::string& name);

/// After the model was replaced: no selection, window or list refers to a gone element, and the
/// menu bar enables Test and Solve as the net allows.
void after_model_change(App& app);

/// Draws the net area's two scroll bars for the current zoom and scroll position.
void draw_scroll_bars(App& app);

/// Shows the model's file name on the status line.
void show_model_name(App& app);
/// Redraws the net, its scroll bars and the status line.
void redraw_model(App& app);

/// The main screen built anew after a full-screen picture: the menu bar with its title, the
/// status line and tool bar, and the net.
void rebuild_main_screen(App& app);

/// Refreshes the menu bar: Test and Solve enabled while a loaded net has a transition.
void refresh_menubar(App& app);

/// Reports a settings, statistics or log file that could not be written, once a run of the program.
void report_write_failure(App& app, bool& reported);

}  // namespace quorla
