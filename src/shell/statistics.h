// The statistics tables of places and transitions, and the Model Info window.
#pragma once

#include <string>

#include "net/engine.h"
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

/// What Model Info shows beside the net's counts.
struct BuildFacts {
    bool pmode = true;            // protected-mode build
    long largest_free_block = 0;  // bytes
    long arraymem = 0;            // bytes of the element arrays
};

/// The "Model Info" window: counts against limits, speed, memory and build; waits for Ok.
void showinfo(Toolkit& tk, const Net& net, const Engine& run, const BuildFacts& build);

}  // namespace quorla
