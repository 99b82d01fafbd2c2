// Printing: the ready test and messages shared by every print job, and the screen hardcopy on dot-matrix
// (Epson FX 9-pin, NEC P6 24-pin) and PCL laser printers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

namespace quorla {

/// The print devices of the settings.
enum class PrinterType : int {
    EpsonFx = 1,
    NecP6 = 2,
    HpLaserJet = 3,
    HpLaserJet3 = 4,
    GenericPcl5 = 5,
    GenericHpgl = 6,
    GenericHpgl2 = 7,
    PostScript = 8,
    Resident = 9,
};

/// True when the port of the settings can take a job now.
[[nodiscard]] bool printerready(Toolkit& tk);
/// "Printer not ready" and "Wrong Printertype" on the whole screen.
void printererror(Toolkit& tk);
void printertypeerror(Toolkit& tk);
/// Sends one job to the port of the settings; shows "Printer not ready" when it fails.
bool print_job(Toolkit& tk, std::string_view bytes);

/// Whether a screen pixel prints a dot.
struct Ink {
    bool invert = false;
    std::uint8_t cwindow = 7;  // the NEC leaves the window body colour white
};

/// The hardcopy streams. A dot-matrix stream asks stop() between bands and ends at once when it says so.
std::string epson_stream(const Screen& s, bool invert, const std::function<bool()>& stop);
std::string nec_stream(const Screen& s, Ink ink, const std::function<bool()>& stop);
std::string pcl_stream(const Screen& s, bool invert);

/// Prints the screen with the driver of type; invert prints the light colours black.
void hardcopy(Toolkit& tk, int type, bool invert);

/// Lines of text as a print job: an empty line, the lines, a form feed.
std::string text_job(const std::vector<std::string>& lines);

/// Serves the global keys Ctrl-P, Alt-P (hardcopy) and Alt-C (photo) from the dialog poll.
void install_hotkeys(Toolkit& tk);

}  // namespace quorla
