// The five simulation buttons: Reset, Event, Step, Run slow and Run fast.
#include "editor/editor.h"
#include "editor/paint.h"
#include "toolkit/poll.h"
#include "toolkit/windows.h"
#include "toolkit/workpoll.h"

namespace quorla {

void repaint_activity(EditorContext& c) {
    for (Index t = 1; t <= c.net.ntra(); ++t)
        if (c.net.tra[t].x != 0) paintaktivt(c, t, c.tk.colours.cscomand);
    for (Index p = 1; p <= c.net.npla(); ++p)
        if (c.net.pla[p].x != 0) paintaktivp(c, p, c.tk.colours.cframe);
}

namespace {

/// Each open monitoring window shows the run's state; the scope only when asked, since it takes
/// a sample of the run at each refresh.
void refresh_windows(EditorContext& c, bool scope = true) {
    const std::pair<int, void (EditorServices::*)()> windows[] = {
        {scope ? c.ed.scopeflag : 0, &EditorServices::showscope},
        {c.ed.calflag, &EditorServices::showcalendar},
        {c.ed.queueflag, &EditorServices::showqueue}};
    for (const auto& [slot, show] : windows) {
        if (slot == 0) continue;
        activewindow(c.tk, slot);
        (c.services.*show)();
        activewindow(c.tk, 0);
    }
}

/// True when input arrived that stops a run: a left press or a typed character, or the window's
/// close button. Between the polls of the desktop it only counts.
bool run_stopped(Toolkit& tk, WorkPoll& poll) {
    if (!poll.due()) return false;
    const bool stop = poll.take_input([](int k) { return k >= 0 && k != Key::None && k != Key::Consumed; });
    return stop || tk.input.close_requested;
}

/// Waits until the button or key that started the action is released; ends at once when nothing
/// is held any more. Meanwhile the action's result is shown and the wait sleeps.
void wait_release(Toolkit& tk) {
    for (;;) {
        int buttons = 0, x = 0, y = 0;
        mouse_position(tk, buttons, x, y);
        if (buttons == 0 && tk.input.pending.empty()) return;
        tk.input.key = Key::None;
        const bool changed = mouse_action(tk);
        const int k = tk.input.key;
        if (!changed || k == Key::LeftHeld || k == Key::RightHeld || k == Key::BothHeld) {
            if (buttons == 0) return;
            (void)delay_until_input(tk, 55, true);
            continue;
        }
        if (tk.input.key == Key::LeftRelease || tk.input.key == Key::Released) return;
    }
}

bool all_placed(const Net& net) { return net.netntra == net.ntra(); }

void end_message(EditorContext& c) {
    if (c.engine.eos != RunEnd::Running) c.services.eosmessage();
}

/// A run that ended at the time range stays ended until a reset, and says so again: a step past
/// it would go on without the transition that could not be scheduled, and end with a net that
/// looks dead although that transition is enabled.
bool past_time_range(EditorContext& c) {
    if (c.engine.eos != RunEnd::TimeRange) return false;
    c.services.eosmessage();
    return true;
}

}  // namespace

void show_new_run(EditorContext& c) {
    repaint_activity(c);
    refresh_windows(c);
    showstep(c);
    showstep2(c);
}

void show_run(EditorContext& c) {
    repaint_activity(c);
    refresh_windows(c, false);
    showstep(c);
    showstep2(c);
}

void newreset(EditorContext& c) {
    initrnd(c.engine.rng);
    c.engine.initsim(false);
    show_new_run(c);
    wait_release(c.tk);
}

void stepevent(EditorContext& c) {
    if (all_placed(c.net) && !past_time_range(c)) {
        c.engine.timestep(true);
        showstep(c);
        showstep2(c);
        end_message(c);
    }
    wait_release(c.tk);
}

void stepstep(EditorContext& c) {
    if (all_placed(c.net) && !past_time_range(c)) {
        c.engine.timestep(false);
        showstep(c);
        showstep2(c);
        end_message(c);
    }
    wait_release(c.tk);
}

void runslow(EditorContext& c) {
    if (!all_placed(c.net) || past_time_range(c)) return;
    WorkPoll poll(c.tk, true);
    do {
        c.engine.timestep(false);
        showstep(c);
        showstep2(c);
        show_frame(c.tk);
    } while (!run_stopped(c.tk, poll) && c.engine.eos == RunEnd::Running);
    end_message(c);
}

void runfast(EditorContext& c) {
    if (past_time_range(c)) return;
    c.tk.input.sleepenable = false;
    WorkPoll poll(c.tk);
    // The counters are drawn once for each frame shown, just before it.
    poll.before_show([&] { showstep(c); });
    // Each call of the engine costs some instructions of its own: a quick net runs in larger ones.
    poll.batches(kFastRunEvents, kFastRunMostEvents);
    for (;;) {
        c.engine.timesteps(poll.batch());
        if (run_stopped(c.tk, poll) || c.engine.eos != RunEnd::Running) break;
    }
    c.tk.input.sleepenable = true;
    showstep(c);
    showstep2(c);
    repaint_activity(c);
    refresh_windows(c);
    end_message(c);
}

}  // namespace quorla
