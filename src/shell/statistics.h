// The statistics tables of places and transitions, and the Model Info window.
#pragma once

#include <string>

#include "net/engine.h"
#include "toolkit/exit.h"
#include "toolkit/toolkit.h"

namespace quorla {

/// The table of the place measures (places set) or of the transition measures, for every element.
[[nodiscard]] std::string statistics_table(const Net& net, const Engine& run, bool places,
                                           const std::string& filename);

/// Writes the table to dir + "noname.tst" and shows it in the text editor. False (after "Can`t create
/// file") when it could not be written.
bool showplatzresult(Toolkit& tk, const Net& net, const Engine& run, const std::string& dir,
                     const std::string& filename);
bool showtransresult(Toolkit& tk, const Net& net, const Engine& run, const std::string& dir,
                     const std::string& filename);

/// The events per second as Model Info shows them: the whole number, right-aligned in 10
/// characters, so that the speed of a fast machine keeps its digits.
[[nodiscard]] std::string speed_text(float speed);

/// The "Model Info" window: counts against limits, speed, memory and build; waits for Ok.
void showinfo(Toolkit& tk, const Net& net, const Engine& run, const BuildConfig& build);

}  // namespace quorla
