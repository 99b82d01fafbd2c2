// Solve > Distribution: the "Distribution Characteristics" dialog. Each Solve observes one value
// kind in one run and shows its histogram, its distribution function, its statistics and the fit.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/analysis.h"
#include "analysis/chifit.h"
#include "analysis/dialogs/frame.h"
#include "analysis/histogram.h"
#include "analysis/resultfiles.h"
#include "net/measures.h"
#include "toolkit/dialog.h"
#include "toolkit/plots.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {

namespace {

// Where things lie in the dialog window.
const DialogFrame kWindow{120, 120, 420, 280, "Distribution Characteristics", true};
constexpr int kListX = 260, kKindY = 35, kElementY = 60, kCountY = 220;
constexpr int kSeedY = 170, kSettleY = 195, kButtonY = 240;
constexpr int kDensityY = 31, kFunctionY = 121, kPlotX = 25, kPlotW = 225, kPlotH = 70;
const char* const kCounts[] = {"100", "200", "500", "1000"};

// Lives for one opening of the dialog. What must outlast it, such as curves, axes, fit and list
// rows, is kept in AnalysisState.
class DistDialog {
  public:
    explicit DistDialog(AnalysisContext& ctx)
        : ctx_(ctx), st_(ctx.state), tk_(ctx.tk), selector_(value_kind_names(), 4, st_.dist) {
        for (const char* c : kCounts) counts_.entries.emplace_back(c);
        counts_.sel = st_.dist.count.sel;
        counts_.top = st_.dist.count.top;
    }

    // Runs the dialog to its end, then remembers the list rows and draws the large picture if
    // Photo or Print ended it.
    void run();

  private:
    bool pass();
    void labels();
    void plots(int x, int ydensity, int w, int h, int yfunction);
    void solve();
    void store(const Histogram& h);
    void results(const Histogram& h);
    void show_fit();
    void clear();
    void save();

    // The order of these members matters: the constructor reads st_ to set up selector_, so st_
    // has to be declared before it.
    AnalysisContext& ctx_;
    AnalysisState& st_;
    Toolkit& tk_;
    MeasureSelector selector_;
    ListState counts_;
    FrameAct ending_ = FrameAct::None;
};

void DistDialog::labels() {
    small_font(tk_);
    label(tk_, 260, 134, std::string("chi") + char(253) + "fit");
    const struct {
        int x, y;
        const char* s;
    } texts[] = {{260, 20, "test-value"},
                 {260, 45, "test-point"},
                 {260, 73, "mean"},
                 {308, 73, "deviation"},
                 {260, 91, "minimum"},
                 {308, 91, "maximum"},
                 {260, 113, "l.bound"},
                 {308, 113, "r.bound"},
                 {356, 113, "c.width"},
                 {260, 155, "seed"},
                 {260, 180, "settle"},
                 {260, 205, "probe"},
                 {20, 208, "  fmin=            X="},
                 {20, 218, "  fmax=            X="}};
    for (const auto& t : texts) label(tk_, t.x, t.y, t.s);
    default_font(tk_);
}

void DistDialog::plots(int x, int ydensity, int w, int h, int yfunction) {
    const int n = st_.curves.curvenr;
    // The points stand at the lower bounds of the classes, so nkla points span nkla - 1 steps.
    const Axis xa{st_.xaxis.min, st_.xaxis.max, st_.nkla - 1, "probability density"};
    plot2(tk_, st_.curves, x, ydensity, w, h, xa, Axis{st_.yaxis.min, st_.yaxis.max, st_.yaxis.steps, "f(x)"},
          n, false);
    Axis xf = xa;
    xf.label = "distribution function";
    // The function's axis is fixed at 0 to 1, while the density axis follows the stored curves.
    plot2(tk_, st_.curves, x, yfunction, w, h, xf, Axis{0, 1, 10, "F(x)"}, n, true);
}

void DistDialog::run() {
    run_frame(ctx_, SolveDialog::Distribution, "Solving Distribution ...", kWindow, [&] { return pass(); });
    selector_.remember(st_.dist);
    st_.dist.count = {counts_.sel, counts_.top};
    // The rows are remembered before this; for an ending by Exit the call returns without drawing.
    full_screen_picture(ctx_, ending_, st_.curves.curvenr, [&] { plots(25, 24, 600, 205, 249); });
}

bool DistDialog::pass() {
    // Boxes, labels and the first plots are drawn once; the fields, lists and buttons below are
    // served in every pass.
    if (tk_.dialog.first) {
        boxdn(tk_, 25, 208, 225, 23);
        boxdn(tk_, 257, 74, 140, 38);
        boxdn(tk_, 257, 113, 140, 21);
        boxdn(tk_, 257, 135, 140, 21);
        labels();
        plots(kPlotX, kDensityY, kPlotW, kPlotH, kFunctionY);
    }
    seed_field(tk_, kListX, kSeedY, ctx_.engine.rng);
    settle_field(tk_, kListX, kSettleY, ctx_.net.settle);
    // A new value kind drops the curves. A new element does not, so curves of several elements can
    // be compared in one plot.
    if (selector_.pass(tk_, ctx_.net, kListX, kKindY, kElementY)) clear();
    ctx_.engine.watch.fxy2 = std::uint8_t(selector_.measure());
    ctx_.engine.watch.messnr = selector_.element();
    selectbox(tk_, kListX, kCountY, counts_, 15, 4, 13);
    st_.nx = std::stoi(counts_.entries[std::size_t(counts_.chosen())]);
    // The buttons come last, so a Solve pressed in this pass runs with the measure, element and
    // probe count set just above.
    return frame_buttons(tk_, kButtonY, {[&] { solve(); }, [&] { clear(); }, [&] { save(); }}, ending_);
}

void DistDialog::solve() {
    Histogram h;
    {
        // The inner block ends the frame before any result is drawn, which shows the elapsed time
        // and restores the screen saver setting even after a broken run.
        SolveFrame frame(tk_);
        SolvePoll poll = SolvePoll::simulation(ctx_);
        h = distribution(ctx_.engine, ctx_.net, st_.nx, st_.nkla, poll);
    }
    // A run that did not finish leaves the curves, the saved histogram and the fit as they were.
    if (h.outcome != RunOutcome::Done) return;
    store(h);
    results(h);
    chitest(FitInput{h.freq, h.samplemin, h.samplemax, h.classwidth, h.ex, h.dx, st_.nx}, st_.fit);
    show_fit();
    // Follows store(), which may have widened the range, and precedes the plots, which draw with
    // the scaled axis.
    autoscale(st_.yaxis.min, st_.yaxis.max, st_.yaxis.steps);
    plots(kPlotX, kDensityY, kPlotW, kPlotH, kFunctionY);
    default_font(tk_);
}

/// The histogram becomes the next curve, widens the ranges, and is kept with its bounds for saVe.
void DistDialog::store(const Histogram& h) {
    CurveStore& cs = st_.curves;
    // Once the store is full, each further run overwrites the last curve.
    const int c = std::min(cs.curvenr + 1, CurveStore::max_curves);
    cs.curvenr = c;
    cs.curvepoints[std::size_t(c)] = st_.nkla;
    for (int i = 1; i <= st_.nkla; ++i) cs.curve[std::size_t(i)][std::size_t(c)] = h.freq[std::size_t(i - 1)];
    // The first curve sets the ranges outright, because clear() resets only the curve count and
    // leaves the old ranges standing. Later curves can only widen them.
    const bool first = c == 1;
    if (first || h.exminy < st_.yaxis.min) st_.yaxis.min = h.exminy;
    if (first || h.exmaxy > st_.yaxis.max) st_.yaxis.max = h.exmaxy;
    cs.curveminx[std::size_t(c)] = h.samplemin;
    // With a minimum of 3, ten classes and a width of 2, the last point lies at 3 + 9 * 2 = 21.
    cs.curvemaxx[std::size_t(c)] = h.samplemin + float(st_.nkla - 1) * h.classwidth;
    if (first || cs.curveminx[std::size_t(c)] < st_.xaxis.min) st_.xaxis.min = cs.curveminx[std::size_t(c)];
    if (first || cs.curvemaxx[std::size_t(c)] > st_.xaxis.max) st_.xaxis.max = cs.curvemaxx[std::size_t(c)];
    SavedHistogram& saved = st_.histogram;
    // Only the latest run is kept for saving, however many curves are shown. Its frequencies count
    // from 1, those of the Histogram from 0.
    saved = SavedHistogram{true, h.samplemin, h.samplemax, h.classwidth, st_.nkla, {}};
    for (int i = 1; i <= st_.nkla; ++i) saved.freq[std::size_t(i)] = h.freq[std::size_t(i - 1)];
}

void DistDialog::results(const Histogram& h) {
    small_font(tk_);
    const std::uint8_t bg = tk_.colours.cwindow;
    const double lo = h.samplemin, w = h.classwidth;
    value(tk_, 65, 208, h.exminy, 8, 3, bg);
    // The class number counts from 1: with lo 3 and width 2, class 4 begins at 3 + 3 * 2 = 9.
    value(tk_, 148, 208, lo + (h.exminx - 1) * w, 8, 3, bg);
    value(tk_, 65, 218, h.exmaxy, 8, 3, bg);
    value(tk_, 148, 218, lo + (h.exmaxx - 1) * w, 8, 3, bg);
    value(tk_, 260, 82, h.ex, 7, 3, bg);
    value(tk_, 308, 82, std::sqrt(double(h.dx)), 7, 3, bg);
    value(tk_, 260, 100, h.samplemin, 7, 3, bg);
    value(tk_, 308, 100, h.samplemax, 7, 3, bg);
    value(tk_, 260, 122, lo, 7, 3, bg);
    // The last whole value the classes cover: from 0, ten classes of width 2 end at 0 + 10 * 2 - 1
    // = 19.
    value(tk_, 308, 122, lo + st_.nkla * w - 1, 7, 3, bg);
    value(tk_, 356, 122, w, 5, 3, bg);
}

void DistDialog::show_fit() {
    // The fit's lines are cleared first, so that nothing of an earlier fit stays visible: the
    // names' line right of the label and the values' line, within the sunken box.
    boxcol(tk_, 306, 137, 89, 8, tk_.colours.cwindow);
    boxcol(tk_, 259, 147, 136, 8, tk_.colours.cwindow);
    small_font(tk_);
    outstr(tk_, 260, 144, st_.fit.cs0, tk_.colours.cscomand, tk_.colours.cwindow);
    // An empty name means that the fit has no such parameter. chitest leaves cp1 and cp2 untouched
    // then, so the number would belong to an earlier fit.
    if (!st_.fit.cs1.empty()) {
        outstr(tk_, 308, 134, st_.fit.cs1, tk_.colours.cframe, tk_.colours.cwindow);
        value(tk_, 312, 144, st_.fit.cp1, 7, 3, tk_.colours.cwindow);
    }
    if (!st_.fit.cs2.empty()) {
        outstr(tk_, 356, 134, st_.fit.cs2, tk_.colours.cframe, tk_.colours.cwindow);
        value(tk_, 356, 144, st_.fit.cp2, 5, 3, tk_.colours.cwindow);
    }
    default_font(tk_);
}

void DistDialog::clear() {
    // Setting the count to 0 is enough to empty the plots; the saved histogram stays but cannot be
    // saved until a new curve exists.
    st_.curves.curvenr = 0;
    plots(kPlotX, kDensityY, kPlotW, kPlotH, kFunctionY);
}

void DistDialog::save() {
    if (st_.curves.curvenr == 0 || !st_.histogram.valid) return;
    save_results(ctx_, "noname.dis", "dis", [&] { return dis_table(st_.histogram); });
}

}  // namespace

void solvedist(AnalysisContext ctx) {
    DistDialog dialog(ctx);
    dialog.run();
}

}  // namespace quorla
