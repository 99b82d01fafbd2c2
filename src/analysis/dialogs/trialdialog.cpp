// Solve > Experiment: the "Experiment with variables" dialog. With one variable bound each Solve
// adds a curve of the measure over the variable's range; with both, one Solve computes the measure
// over the grid and shows it as a surface.
#include <cmath>
#include <string>

#include "analysis/analysis.h"
#include "analysis/dialogs/frame.h"
#include "analysis/experiment.h"
#include "analysis/resultfiles.h"
#include "net/measures.h"
#include "net/variables.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/plots.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {

namespace {

// Where things lie in the dialog window.
const DialogFrame kWindow{120, 70, 420, 308, "Experiment with variables", true};
constexpr int kListX = 260, kMeasureY = 35, kElementY = 60, kExactY = 85, kChoiceX = 372, kChoiceY = 110;
constexpr int kRangeY = 160, kMinX = 260, kMaxX = 319, kStepsX = 378;
constexpr int kCheckX = 308, kCheckY = 199, kRadioY = 231;
constexpr int kSeedY = 185, kSettleY = 217, kProbeY = 248, kButtonY = 269;
constexpr int kPlotX = 25, kPlotY = 31, kPlotW = 225, kPlotH = 182;
// Well inside the range of float, about 3.4e38, so narrowing an accepted bound cannot overflow.
constexpr double kBoundLimit = 1e30;

/// The place whose start marking holds cluster c.
std::string cluster_place(const Net& net, Index c) {
    // Follows each place's chain of clusters through lastcluster until index 0. As 0 ends the
    // chain, c = 0 matches no place and gives an empty name.
    for (Index p = 1; p <= net.npla(); ++p)
        for (Index s = net.pla[p].anfmarkzeig; s != 0; s = Index(net.clu[s].lastcluster))
            if (s == c) return net.pla[p].name;
    return "";
}

/// What the var-point box names for a binding of this kind to element e.
std::string bound_element(const Net& net, std::uint8_t kind, Index e) {
    // Elements count from 1, so index 0 and anything past the end give an empty name instead of an
    // access outside the array.
    auto name_of = [](const auto& array, Index i) {
        return i >= 1 && i < array.size() ? array[i].name : std::string();
    };
    if (kind == 1) return name_of(net.pla, e);
    if (kind == 2) return cluster_place(net, e);
    if ((kind >= 3 && kind <= 6) || kind == 11 || kind == 12) return name_of(net.tra, e);
    // The range of e is tested before kan is indexed. For kind 8 and e = 3, with kan[3] pointing
    // to transition 2 and place 5, the result is the name of tra[2], a hyphen and the name of
    // pla[5].
    if (kind >= 7 && kind <= 10 && e >= 1 && e <= net.nkan())
        return name_of(net.tra, net.kan[e].transzeiger) + "-" + name_of(net.pla, net.kan[e].platzzeiger);
    if (kind == 13) return "global";
    return "";
}

class TrialDialog {
  public:
    explicit TrialDialog(AnalysisContext& ctx)
        : ctx_(ctx),
          st_(ctx.state),
          tk_(ctx.tk),
          net_(ctx.net),
          selector_(measure_names(), 7, st_.trial),
          exactness_(exactness_rows(st_.trial.exactness)) {
        choice_.entries = {"X", "Y"};
        choice_.sel = st_.trial.variable.sel;
        choice_.top = st_.trial.variable.top;
    }
    void run();

  private:
    // Decides between the two forms of the dialog: with both variables bound it solves a grid and
    // draws a surface, otherwise it draws curves. Plot, labels, results, solving and saving all
    // have to agree on it.
    [[nodiscard]] bool both() const { return !net_.varx.element.empty() && !net_.vary.element.empty(); }
    // chosen() counts from 0 while sel counts from 1, so sel = 2 with top = 0 is entry 1, the Y.
    [[nodiscard]] bool on_y() const { return choice_.chosen() == 1; }
    void fix_choice();
    bool pass();
    void labels();
    void variable_fields();
    void plot(int x, int y, int w, int h, bool big);
    void solve();
    void results(const TrialResult& r);
    void clear();

    AnalysisContext& ctx_;
    AnalysisState& st_;
    Toolkit& tk_;
    Net& net_;
    MeasureSelector selector_;
    ListState exactness_;
    ListState choice_;
    // Starts at -1, which equals neither entry 0 nor entry 1, so the first pass counts as a change
    // of choice.
    int shown_choice_ = -1;  // the variable whose range the fields show
    FrameAct ending_ = FrameAct::None;
};

void TrialDialog::plot(int x, int y, int w, int h, bool big) {
    const std::string measure = kMessname[selector_.measure()];
    if (both()) {
        // Curves solved over a single variable are no surface, so without the surface flag the
        // axes are drawn empty.
        const int n = st_.surface ? st_.curves.curvenr : 0;
        // A surface is drawn over the grid it was computed on.
        const GridRanges g = st_.surface ? st_.grid : st_.ranges();
        const Axis d{g.xr1, g.xr2, g.xsteps, kVarname[net_.varx.kind]};
        const Axis a{g.yr1, g.yr2, g.ysteps, kVarname[net_.vary.kind]};
        const Axis z{st_.zaxis.min, st_.zaxis.max, st_.zaxis.steps, measure};
        plot3(tk_, st_.curves, x, y, w, h, d, a, z, big, n);
        return;
    }
    // With Y stepped alone, its name and step count label the horizontal axis, though the limits
    // come from xaxis in either case. Curves left from a grid run are not drawn here: the count
    // passed is then 0.
    const bool y_alone = steps_y_alone(net_);
    const Variable& var = y_alone ? net_.vary : net_.varx;
    const Axis xa{st_.xaxis.min, st_.xaxis.max, y_alone ? st_.ysteps : st_.xsteps, kVarname[var.kind]};
    const Axis ya{st_.yaxis.min, st_.yaxis.max, st_.yaxis.steps, measure};
    plot2(tk_, st_.curves, x, y, w, h, xa, ya, st_.surface ? 0 : st_.curves.curvenr, false);
}

void TrialDialog::labels() {
    small_font(tk_);
    const bool two = both();
    // The gaps in these texts leave room for the numbers that results() writes at x = 65, 130 and
    // 195, so the texts and those positions must change together.
    label(tk_, 20, 236, two ? "  Zmin=         X=         Y=" : "  Ymin=         X=");
    label(tk_, 20, 246, two ? "  Zmax=         X=         Y=" : "  Ymax=         X=");
    label(tk_, 260, 20, "test-value");
    label(tk_, 260, 45, "test-point");
    label(tk_, 260, 70, "exactness");
    const std::uint8_t c = tk_.colours.cscomand;
    outstr(tk_, 260, 95, "var-value          var", c, no_bar);
    outstr(tk_, 260, 120, "var-point", c, no_bar);
    outstr(tk_, 260, 145, "var-min   var-max  step", c, no_bar);
    label(tk_, 260, 170, "seed");
    label(tk_, 260, 202, "settle      once    auto");
    label(tk_, 260, 233, "probe      mess    time");
    default_font(tk_);
}

void TrialDialog::run() {
    tk_.input.sleepenable = false;
    // settled_time() later shows this value, so the dialog does not start with one left by an
    // earlier analysis.
    ctx_.engine.maxauto = 0;
    run_frame(ctx_, SolveDialog::Experiment, "Solving Experiment ...", kWindow, [&] { return pass(); });
    selector_.remember(st_.trial);
    st_.trial.exactness = {exactness_.sel, exactness_.top};
    st_.trial.variable = {choice_.sel, choice_.top};
    // The condition covers both tests: a grid or surface gets 0 and thus no legend, while three
    // curves over one variable give 3.
    const int legend = both() || st_.surface ? 0 : st_.curves.curvenr;
    full_screen_picture(ctx_, ending_, legend, [&] { plot(25, 24, 600, 430, true); });
}

/// The variable whose range is edited: X unless only Y is bound, Y when X has no bindings.
void TrialDialog::fix_choice() {
    // The comma puts both assignments under the if. When both variables are bound neither line
    // applies and the user's choice stands; when none is bound the choice is X.
    if (net_.vary.element.empty()) choice_.sel = 1, choice_.top = 0;
    if (net_.varx.element.empty() && !net_.vary.element.empty()) choice_.sel = 2, choice_.top = 0;
}

void TrialDialog::variable_fields() {
    fix_choice();
    selectbox(tk_, kChoiceX, kChoiceY, choice_, 1, 2, 13);
    // Repeated because the select box may just have moved the choice to a variable without
    // bindings; everything below relies on the corrected choice.
    fix_choice();
    outstr(tk_, kChoiceX, kChoiceY, on_y() ? "Y" : "X", tk_.colours.cframe, 15);
    const Variable& var = on_y() ? net_.vary : net_.varx;
    // Only the first bound element is named. With no binding e is 0, which bound_element() turns
    // into an empty text for every kind but 13, which needs no element.
    const Index e = var.element.empty() ? 0 : var.element.front();
    msbox(tk_, 257, 131, 17, 13, bound_element(net_, var.kind, e));
    msbox(tk_, 257, 106, 13, 13, var.kind <= 13 ? kVarname[var.kind] : "");
    // References into the state, so the three fields below edit the chosen variable's own range.
    float& r1 = on_y() ? st_.yr1 : st_.xr1;
    float& r2 = on_y() ? st_.yr2 : st_.xr2;
    int& steps = on_y() ? st_.ysteps : st_.xsteps;
    // The fields show the chosen variable's range: drawn anew when the choice changes.
    const bool first = tk_.dialog.first;
    // The flag is raised just for the three range fields. Going from X to Y makes chosen() 1 while
    // shown_choice_ is still 0, so the fields are drawn again with Y's numbers.
    if (choice_.chosen() != shown_choice_) tk_.dialog.first = true;
    shown_choice_ = choice_.chosen();
    // A bound keeps the value typed; the field shows as much of it as fits.
    double v1 = r1, v2 = r2, s = steps;
    // The stored float is written only when the field returns true, so a pass without accepted
    // input leaves it untouched.
    if (number_field(tk_, kMinX, kRangeY, v1, 6, 6, -kBoundLimit, kBoundLimit)) r1 = float(v1);
    if (number_field(tk_, kMaxX, kRangeY, v2, 6, 6, -kBoundLimit, kBoundLimit)) r2 = float(v2);
    // Steps must be whole and from 1 to 50: 12.5 truncates to 12, differs from it, and the old
    // count stays.
    if (number_field(tk_, kStepsX, kRangeY, s, 2, 0, 1, 50) && std::trunc(s) == s) steps = int(s);
    // Put back before the estimation, seed, settle and probe controls run in the same pass, which
    // would otherwise take it for the first one.
    tk_.dialog.first = first;
}

bool TrialDialog::pass() {
    if (tk_.dialog.first) {
        plot(kPlotX, kPlotY, kPlotW, kPlotH, false);
        boxdn(tk_, 25, 236, 225, 23);
        labels();
    }
    // The selector already holds the new measure when clear() redraws, so the emptied plot carries
    // the right axis name.
    if (selector_.pass(tk_, net_, kListX, kMeasureY, kElementY)) clear();
    ctx_.engine.watch.fxy = std::uint8_t(selector_.measure());
    ctx_.engine.watch.messnr = selector_.element();
    exactness_list(tk_, kListX, kExactY, exactness_, st_.estimation.exactw);
    variable_fields();
    estimation_choices(tk_, kCheckX, kCheckY, kRadioY, st_.estimation);
    seed_field(tk_, kListX, kSeedY, ctx_.engine.rng);
    settle_field(tk_, kListX, kSettleY, net_.settle);
    probe_field(tk_, kListX, kProbeY, st_.estimation.stepevents);
    const auto save = [&] {
        // With both variables bound the table can be saved even when the curve count is 0.
        if (st_.curves.curvenr > 0 || both())
            save_results(ctx_, "noname.tri", "tri", [&] { return tri_table(st_, both()); });
    };
    return frame_buttons(tk_, kButtonY, {[&] { solve(); }, [&] { clear(); }, save}, ending_);
}

void TrialDialog::solve() {
    if (refuse_sum_measure(tk_, selector_.measure(), st_.estimation)) return;
    TrialResult r;
    {
        // The frame spans the results and the redraw too, so its destructor runs after them; the
        // poll, declared later, is destroyed first.
        SolveFrame frame(tk_);
        SolvePoll poll = SolvePoll::simulation(ctx_);
        r = both() ? trial_grid(ctx_.engine, net_, st_, poll) : trial_curve(ctx_.engine, net_, st_, poll);
        if (r.outcome != RunOutcome::Done) {
            // Must come before the return, since leaving the block runs the frame's destructor,
            // which ends the run's frame. The plot and the extremes are not redrawn.
            frame.keep_saver_off();
            return;
        }
        results(r);
        plot(kPlotX, kPlotY, kPlotW, kPlotH, false);
        if (st_.estimation.settlingc)
            settled_time(tk_, kListX, kSettleY, ctx_.engine.maxauto, tk_.colours.cedge1);
        // results() leaves the small font selected, so the default is restored here.
        default_font(tk_);
    }
}

void TrialDialog::results(const TrialResult& r) {
    small_font(tk_);
    const std::uint8_t bg = tk_.colours.cwindow;
    const TrialExtremes& e = r.ex;
    // The measure's extremes change fields with the form: minz and maxz for a grid, where x and y
    // are the two variables, but miny and maxy for a curve, where x is the only variable.
    if (both()) {
        value(tk_, 65, 236, e.minz, 6, 3, bg);
        value(tk_, 130, 236, e.minx, 6, 3, bg);
        value(tk_, 195, 236, e.miny, 6, 3, bg);
        value(tk_, 65, 246, e.maxz, 6, 3, bg);
        value(tk_, 130, 246, e.maxx, 6, 3, bg);
        value(tk_, 195, 246, e.maxy, 6, 3, bg);
    } else {
        value(tk_, 65, 236, e.miny, 6, 3, bg);
        value(tk_, 130, 236, e.minx, 6, 3, bg);
        value(tk_, 65, 246, e.maxy, 6, 3, bg);
        value(tk_, 130, 246, e.maxx, 6, 3, bg);
    }
}

void TrialDialog::clear() {
    st_.curves.curvenr = 0;
    plot(kPlotX, kPlotY, kPlotW, kPlotH, false);
}

}  // namespace

// The dialog refers to this copy of ctx, so it must not outlive the call.
void solvetrial(AnalysisContext ctx) {
    TrialDialog dialog(ctx);
    dialog.run();
}

}  // namespace quorla
