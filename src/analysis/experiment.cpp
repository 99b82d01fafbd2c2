#include "analysis/experiment.h"

#include <algorithm>
#include <vector>

#include "net/variables.h"

namespace quorla {

float step_value(float r1, float r2, int steps, int j) {
    return r1 + float(j - 1) * (r2 - r1) / float(steps);
}

bool steps_y_alone(const Net& net) { return net.varx.element.empty() && !net.vary.element.empty(); }

namespace {

void store(Net& net, const Variable& var, float v) {
    for (const Index e : var.element) vario(net, var.kind, e, v);
}

/// Takes the next column: a new one while fewer than ten are held, else the tenth again.
int next_column(const CurveStore& cs) { return std::min(cs.curvenr + 1, CurveStore::max_curves); }

/// Automatic settling keeps the largest time at which it stopped; a Solve shows its own runs' time,
/// not one left by an earlier Solve or Reset.
void forget_settling(Engine& engine) { engine.maxauto = 0; }

/// Every point of the grid holds "no value" until the Solve reaches it: a broken Solve leaves
/// nothing of an earlier grid behind.
void clear_grid(CurveStore& cs, const GridRanges& g) {
    for (int k = 1; k <= g.xsteps + 1; ++k)
        for (int j = 1; j <= g.ysteps + 1; ++j) cs.curve[std::size_t(j)][std::size_t(k)] = -1;
}

/// The value axis is set by the first curve and only widens for later ones.
void widen(Axis& axis, double lo, double hi, bool first) {
    if (first || lo < axis.min) axis.min = lo;
    if (first || hi > axis.max) axis.max = hi;
}

}  // namespace

TrialResult trial_curve(Engine& engine, Net& net, AnalysisState& st, RunControl& control) {
    const bool on_y = steps_y_alone(net);
    const Variable& var = on_y ? net.vary : net.varx;
    const float r1 = on_y ? st.yr1 : st.xr1;
    const float r2 = on_y ? st.yr2 : st.xr2;
    const int steps = on_y ? st.ysteps : st.xsteps;
    TrialResult result;
    std::vector<float> values;
    forget_settling(engine);
    for (int j = 1; j <= steps + 1; ++j) {
        const float x = step_value(r1, r2, steps, j);
        store(net, var, x);
        const Estimate est =
            getsample(engine, net, st.estimation, control, {double(j - 1), double(steps + 1)});
        if (est.outcome != RunOutcome::Done) {
            result.outcome = est.outcome;
            return result;
        }
        values.push_back(est.ex);
        if (j == 1 || est.ex > result.ex.maxy) result.ex.maxx = x, result.ex.maxy = est.ex;
        if (j == 1 || est.ex < result.ex.miny) result.ex.minx = x, result.ex.miny = est.ex;
    }
    CurveStore& cs = st.curves;
    if (st.surface) cs.curvenr = 0;  // a surface held is no curve to add to
    st.surface = false;
    const int c = next_column(cs);
    cs.curvenr = c;
    for (int i = 1; i <= int(values.size()); ++i)
        cs.curve[std::size_t(i)][std::size_t(c)] = values[std::size_t(i - 1)];
    cs.curvepoints[std::size_t(c)] = int(values.size());
    cs.curveminx[std::size_t(c)] = r1;
    cs.curvemaxx[std::size_t(c)] = r2;
    widen(st.yaxis, result.ex.miny, result.ex.maxy, c == 1);
    widen(st.xaxis, r1, r2, c == 1);
    autoscale(st.yaxis.min, st.yaxis.max, st.yaxis.steps);
    return result;
}

TrialResult trial_grid(Engine& engine, Net& net, AnalysisState& st, RunControl& control) {
    CurveStore& cs = st.curves;
    cs.curvenr = 1;
    st.surface = true;
    st.grid = st.ranges();
    clear_grid(cs, st.grid);
    TrialResult result;
    forget_settling(engine);
    const double total = double(st.xsteps + 1) * double(st.ysteps + 1);
    for (int k = 1; k <= st.xsteps + 1; ++k) {
        for (int j = 1; j <= st.ysteps + 1; ++j) {
            const float x = step_value(st.xr1, st.xr2, st.xsteps, k);
            store(net, net.varx, x);
            const float y = step_value(st.yr1, st.yr2, st.ysteps, j);
            store(net, net.vary, y);
            const double done = double(k - 1) * double(st.ysteps + 1) + double(j - 1);
            const Estimate est = getsample(engine, net, st.estimation, control, {done, total});
            if (est.outcome != RunOutcome::Done) {
                result.outcome = est.outcome;
                return result;
            }
            cs.curve[std::size_t(j)][std::size_t(k)] = est.ex;
            const bool first = k == 1 && j == 1;
            TrialExtremes& e = result.ex;
            if (first || est.ex > e.maxz) e.maxx = x, e.maxy = y, e.maxz = est.ex;
            if (first || est.ex < e.minz) e.minx = x, e.miny = y, e.minz = est.ex;
        }
    }
    st.zaxis.min = result.ex.minz;
    st.zaxis.max = result.ex.maxz;
    autoscale(st.zaxis.min, st.zaxis.max, st.zaxis.steps);
    return result;
}

Estimate mean_bar(Engine& engine, Net& net, AnalysisState& st, RunControl& control) {
    forget_settling(engine);
    const Estimate est = getsample(engine, net, st.estimation, control, {0, 1});
    if (est.outcome != RunOutcome::Done) return est;
    CurveStore& cs = st.curves;
    const int c = next_column(cs);
    cs.curvenr = c;
    cs.curve[std::size_t(c)][1] = est.ex;
    float lo = est.ex, hi = est.ex;
    for (int i = 1; i <= c; ++i) {
        lo = std::min(lo, cs.curve[std::size_t(i)][1]);
        hi = std::max(hi, cs.curve[std::size_t(i)][1]);
    }
    widen(st.yaxis, lo, hi, c == 1);
    autoscale(st.yaxis.min, st.yaxis.max, st.yaxis.steps);
    return est;
}

}  // namespace quorla
