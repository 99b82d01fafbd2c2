// The "Model Info" window: the element counts against the array limits, the simulation speed,
// the memory and the build.
#include "base/numtext.h"
#include "shell/drawing.h"
#include "shell/statistics.h"
#include "toolkit/dialog.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

// Pixel columns for characters 8 wide: a five-character count at 127 ends at 167, inside the gap
// of its label, whose "of" starts at 15 + 20 * 8 = 175.
constexpr int kLabelX = 15, kCountX = 127, kLimitX = 199;
// The speed ends where the other values end; ten characters hold the speed of any machine.
constexpr int kSpeedChars = 10, kSpeedX = 189 + 8 * 6 - 8 * kSpeedChars;

struct CountRow {
    const char* label;
    std::int64_t count, limit;
};

void count_rows(Toolkit& tk, const Net& net) {
    const Capacities& c = net.capacity;
    // Colors shows one less than ncol(); the cast comes first so that the subtraction is done in
    // signed 64 bits.
    const CountRow rows[] = {{"Places      :       of", net.npla(), c.maxpla},
                             {"Transitions :       of", net.ntra(), c.maxtra},
                             {"Arcs        :       of", net.nkan(), c.maxkan},
                             {"Startcluster:       of", net.naclu(), kMaxStartClusters},
                             {"Distribution:       of", net.ndist, kMaxTables},
                             {"Colors      :       of", std::int64_t(net.ncol()) - 1, kMaxColours},
                             {"Comments    :       of", net.ntxt(), c.maxtxt}};
    // Seven rows 10 pixels apart run from 30 to 90, within the frame that showinfo draws from 27
    // to 99; an eighth, at 100, would cross its edge.
    int y = 30;
    for (const CountRow& r : rows) {
        outstr(tk, kLabelX, y, r.label, tk.colours.cframe, no_bar);
        outint(tk, kCountX, y, r.count, 5, tk.colours.cscomand, no_bar);
        outint(tk, kLimitX, y, r.limit, 5, tk.colours.cscomand, no_bar);
        y += 10;
    }
}

void machine_rows(Toolkit& tk, const Engine& run, const BuildConfig& build, long data) {
    const std::uint8_t label = tk.colours.cframe, value = tk.colours.cscomand;
    outstr(tk, kLabelX, 105, "Events/sec  :", label, no_bar);
    outstr(tk, kSpeedX, 105, speed_text(run.speed), value, no_bar);
    outstr(tk, kLabelX, 115, "Coprocessor :", label, no_bar);
    outstr(tk, 213, 115, "yes", value, no_bar);
    outstr(tk, kLabelX, 125, "DataMemory/k:", label, no_bar);
    outint(tk, 174, 125, data / 1024, 8, value, no_bar);
    outstr(tk, kLabelX, 135, "FreeMemory/k:", label, no_bar);
    // The arrays' bytes come off the largest block first, and the result stops at 0 when they need
    // more than it holds. A block of 500000 with 200000 of data leaves 300000 / 1024, shown as
    // 292.
    outint(tk, 174, 135, std::max(0L, build.largest_free_block - data) / 1024, 8, value, no_bar);
    outstr(tk, kLabelX, 145, "Mode        :", label, no_bar);
    // Both texts are 14 characters long, the shorter one padded in front, so either ends at 125 +
    // 14 * 8 = 237, as the speed does.
    outstr(tk, 125, 145, build.pmode ? "Protected Mode" : "     Real Mode", value, no_bar);
}

}  // namespace

std::string speed_text(float speed) { return strreal(speed, kSpeedChars, 1); }

void showinfo(Toolkit& tk, const Net& net, const Engine& run, const BuildConfig& build) {
    DrawStateGuard guard(tk.screen);
    savewindow(tk, 195, 155, 260, 205, true);
    default_font(tk);
    winframe(tk, "Model Info", 3);
    framedn(tk, 10, 27, 232, 72);
    framedn(tk, 10, 102, 232, 55);
    count_rows(tk, net);
    // The size is taken from the capacities, not the counts, so adding elements within the limits
    // leaves the memory rows unchanged.
    machine_rows(tk, run, build, long(arraymem(net.capacity)));
    tk.dialog.first = true;
    getescape2(tk, 80, 165);
    tk.dialog.act = 0;
    restorewindow(tk);
}

}  // namespace quorla
