// Solve > Mean Values: the "Exact Mean Values" dialog. Each Solve estimates the mean of one
// measure by replicated runs and adds it as a bar, up to ten bars side by side.
#include <string>

#include "analysis/analysis.h"
#include "analysis/dialogs/frame.h"
#include "analysis/experiment.h"
#include "analysis/resultfiles.h"
#include "net/measures.h"
#include "toolkit/dialog.h"
#include "toolkit/plots.h"
#include "toolkit/progress.h"
#include "toolkit/windows.h"

namespace quorla {

namespace {

// Where things lie in the dialog window.
const DialogFrame kWindow{120, 120, 420, 275, "Exact Mean Values", true};
// Each control here sits 15 units below its label, whose y is a literal in pass(): the seed label
// is at 130 and its field at 145. Moving a row means changing both.
constexpr int kListX = 260, kMeasureY = 35, kElementY = 60, kExactY = 85;
constexpr int kChoiceX = 308, kCheckY = 159, kRadioY = 191;
constexpr int kSeedY = 145, kSettleY = 177, kProbeY = 208, kButtonY = 235;

class MeanDialog {
  public:
    // The 7 is the first place measure, so measures 1 to 6 offer transitions as test-point and the
    // later ones places.
    explicit MeanDialog(AnalysisContext& ctx)
        : ctx_(ctx),
          st_(ctx.state),
          tk_(ctx.tk),
          selector_(measure_names(), 7, st_.mean),
          exactness_(exactness_rows(st_.mean.exactness)) {}
    void run();

  private:
    bool pass();
    void chart(int x, int y, int w, int h);
    void solve();
    void clear();

    AnalysisContext& ctx_;
    AnalysisState& st_;
    Toolkit& tk_;
    MeasureSelector selector_;
    ListState exactness_;
    FrameAct ending_ = FrameAct::None;
};

void MeanDialog::chart(int x, int y, int w, int h) {
    const Axis xa{1, 10, 10, ""};
    const Axis ya{st_.yaxis.min, st_.yaxis.max, st_.yaxis.steps, kMessname[selector_.measure()]};
    plotb(tk_, st_.curves, x, y, w, h, xa, ya, st_.curves.curvenr);
}

// The choices are written back to the state once the window loop has ended. The picture comes
// last, as ending_ then tells whether pHoto or Print ended the dialog; after Exit nothing is
// drawn.
void MeanDialog::run() {
    run_frame(ctx_, SolveDialog::Mean, "Solving Mean ...", kWindow, [&] { return pass(); });
    selector_.remember(st_.mean);
    st_.mean.exactness = {exactness_.sel, exactness_.top};
    full_screen_picture(ctx_, ending_, 0, [&] { chart(25, 24, 600, 430); });
}

bool MeanDialog::pass() {
    if (tk_.dialog.first) {
        chart(25, 31, 225, 188);
        small_font(tk_);
        label(tk_, 260, 20, "test-value");
        label(tk_, 260, 45, "test-point");
        label(tk_, 260, 70, "exactness");
        label(tk_, 260, 130, "seed");
        label(tk_, 260, 162, "settle      once    auto");
        label(tk_, 260, 193, "probe      mess    time");
        default_font(tk_);
    }
    // Only a change of measure drops the bars, since they share one value axis; bars of different
    // elements may stand side by side. The selector runs first so that the watch set below already
    // names the new measure and element when Solve is pressed in this same pass.
    if (selector_.pass(tk_, ctx_.net, kListX, kMeasureY, kElementY)) clear();
    ctx_.engine.watch.fxy = std::uint8_t(selector_.measure());
    ctx_.engine.watch.messnr = selector_.element();
    exactness_list(tk_, kListX, kExactY, exactness_, st_.estimation.exactw);
    estimation_choices(tk_, kChoiceX, kCheckY, kRadioY, st_.estimation);
    seed_field(tk_, kListX, kSeedY, ctx_.engine.rng);
    settle_field(tk_, kListX, kSettleY, ctx_.net.settle);
    probe_field(tk_, kListX, kProbeY, st_.estimation.stepevents);
    const auto save = [&] {
        if (st_.curves.curvenr > 0)
            save_results(ctx_, "noname.mea", "mea", [&] { return mea_table(st_.curves); });
    };
    return frame_buttons(tk_, kButtonY, {[&] { solve(); }, [&] { clear(); }, save}, ending_);
}

void MeanDialog::solve() {
    if (refuse_sum_measure(tk_, selector_.measure(), st_.estimation)) return;
    // The block ends the poll and then the frame before the chart is redrawn, while est outlives
    // both.
    Estimate est;
    {
        SolveFrame frame(tk_);
        SolvePoll poll = SolvePoll::simulation(ctx_);
        est = mean_bar(ctx_.engine, ctx_.net, st_, poll);
    }
    // A broken or prematurely ended run leaves the chart on screen as it was.
    if (est.outcome != RunOutcome::Done) return;
    chart(25, 31, 225, 188);
    if (st_.estimation.settlingc) settled_time(tk_, kListX, kSettleY, ctx_.engine.maxauto, 15);
}

// Setting the count to zero is enough to empty the chart, because chart() passes it to plotb as
// the number of bars.
void MeanDialog::clear() {
    st_.curves.curvenr = 0;
    chart(25, 31, 225, 188);
}

}  // namespace

// The dialog keeps references into ctx, this function's own copy, which lives until run() has
// returned.
void solvemean(AnalysisContext ctx) {
    MeanDialog dialog(ctx);
    dialog.run();
}

}  // namespace quorla
