#include "analysis/estimation.h"

#include <cmath>
#include <limits>

#include "net/measures.h"

namespace quorla {

const ExactnessRow kExactness[7] = {{"", 0},           {"?  %", 0},        {"20 %", 96.04f},
                                    {"10 %", 384.16f}, {"5  %", 1536.64f}, {"2  %", 9604},
                                    {"1  %", 38416}};

namespace {

/// Starts run l: the first from the seed and the initial marking, a later one afresh or where the
/// previous one ended.
void start_run(Engine& engine, Net& net, const EstimationSettings& settings, std::int64_t l) {
    if (l == 1) {
        initrnd(engine.rng);
        engine.initsim(settings.settlingc);
    } else if (!settings.settlingf) {
        engine.initsim(settings.settlingc);
    } else {
        engine.shift_calendar(-engine.time);
        engine.takt = 0;
        engine.event = 0;
        engine.time = 0;
        resultreset(net, engine.watch);
    }
}

/// One engine step and the checks after it; Done while the run may go on.
RunOutcome step(Engine& engine, RunControl& control, bool break_first) {
    engine.timestep(false);
    const bool ended = engine.eos != RunEnd::Running;
    if (break_first && control.should_break()) return RunOutcome::Broken;
    if (ended) {
        // A net that ended while it settled automatically has had its message already.
        if (!engine.eos_shown) control.eosmessage();
        return RunOutcome::Ended;
    }
    if (!break_first && control.should_break()) return RunOutcome::Broken;
    return RunOutcome::Done;
}

/// The probe of one run: a number of observations of the measure, or a span of model time.
RunOutcome probe(Engine& engine, const EstimationSettings& settings, RunControl& control) {
    if (settings.prober == Probe::ModelTime) {
        while (engine.time < settings.stepevents) {
            const RunOutcome r = step(engine, control, true);
            if (r != RunOutcome::Done) return r;
        }
        return RunOutcome::Done;
    }
    for (std::int64_t k = 0; k < settings.stepevents; ++k) {
        engine.watch.matchx = false;
        while (!engine.watch.matchx) {
            const RunOutcome r = step(engine, control, false);
            if (r != RunOutcome::Done) return r;
        }
    }
    return RunOutcome::Done;
}

/// Runs the rule asks for: Trunc(dx * exactw / ex^2), kept within the count's range.
std::int64_t required_runs(double dx, double exactw, double ex) {
    const double n = std::trunc(dx * exactw / (ex * ex));
    if (!(n < 9.0e18)) return std::numeric_limits<std::int64_t>::max();
    return n < 0 ? 0 : std::int64_t(n);
}

}  // namespace

Estimate getsample(Engine& engine, Net& net, const EstimationSettings& settings, RunControl& control,
                   ProgressSpan span) {
    const RunBreakScope scope(engine, control);
    Estimate est;
    est.dx = 0;
    double s1 = 0;
    double s2 = 0;
    std::int64_t n = settings.exactw > 0 ? kMinRuns : 1;
    std::int64_t l = 0;
    do {
        ++l;
        est.runs = l;
        const double d = l <= 2 ? 0 : 1;
        control.progress((span.start + double(l) / double(n) * d) / span.divisor);
        start_run(engine, net, settings, l);
        if (engine.run_broken) {
            est.outcome = RunOutcome::Broken;
            return est;
        }
        est.outcome = probe(engine, settings, control);
        if (est.outcome != RunOutcome::Done) return est;
        const float v = point(net, engine.watch, engine.time, engine.watch.fxy, engine.watch.messnr);
        if (v == -1 || !std::isfinite(v)) {
            est.ex = -1;
            return est;
        }
        s1 += double(v);
        s2 += double(v) * double(v);
        const double ex = s1 / double(l);
        est.ex = float(ex);
        if (l >= kMinRuns && ex != 0) {
            // The sums of squares can cancel below zero by rounding; a variance is never negative.
            const double dx = (s2 - s1 * ex) / double(l - 1);
            est.dx = dx > 0 ? float(dx) : 0.0f;
            n = required_runs(est.dx, settings.exactw, ex);
        }
    } while (l < n);
    return est;
}

}  // namespace quorla
