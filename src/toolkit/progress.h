// The progress strip along the bottom of the screen. It is a window of the stack that never becomes
// the current one: the caller keeps drawing into its dialog while the strip is updated.
#pragma once

#include <string_view>

#include "toolkit/toolkit.h"

namespace quorla {

/// Opens the strip with the operation's title; the current window stays current.
void saveprogress(Toolkit& tk, std::string_view title);
/// Draws the empty bar and "  0 %".
void setprogress(Toolkit& tk);
/// Fills the bar for the fraction f (0 to 1) and shows its percentage.
void showprogress(Toolkit& tk, double f);
/// Replaces the bar by the elapsed seconds t.
void timeprogress(Toolkit& tk, double t);
/// Closes the strip; the topmost open window becomes current.
void takeprogress(Toolkit& tk);

/// Opens the strip and closes it when it leaves its scope.
class ProgressStrip {
  public:
    ProgressStrip(Toolkit& tk, std::string_view title) : tk_(tk), outer_(tk.progwin) {
        saveprogress(tk, title);
        setprogress(tk);
    }
    /// Closes this strip; a strip it covered (printing from a report an analysis shows) is the
    /// strip again, so that its own end closes it.
    ~ProgressStrip() {
        takeprogress(tk_);
        tk_.progwin = outer_;
    }
    ProgressStrip(const ProgressStrip&) = delete;
    ProgressStrip& operator=(const ProgressStrip&) = delete;
    void show(double f) { showprogress(tk_, f); }

  private:
    Toolkit& tk_;
    int outer_;  // the strip open before this one, or 0
};

}  // namespace quorla
