#include "editor/display.h"

#include <algorithm>
#include <cmath>

#include "editor/editor.h"
#include "editor/paint.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "toolkit/dialog.h"
#include "toolkit/exit.h"
#include "toolkit/poll.h"

namespace quorla {

void NetDisplay::showevent(Index t) {
    if (ctx_ == nullptr) return;
    EditorContext& c = *ctx_;
    if (c.engine.steptyp == StepType::Event) {
        showstep(c);
        showstep2(c);
    }
    paintaktivt(c, t, c.tk.colours.cscomand);
    for (Index head : {c.net.tra[t].eingkante, c.net.tra[t].ausgkante})
        for (Index a = head; a != 0; a = c.net.kan[a].tnextkante)
            paintaktivp(c, c.net.kan[a].platzzeiger, c.tk.colours.cframe);
    if (c.engine.display.speedr == 0 && c.engine.display.viewspeed > 0)
        wait_ms(std::int64_t(std::min(std::trunc(c.engine.display.viewspeed * 1000), 9e18)));  // within range
    c.services.after_event(t);
}

namespace {

/// A typed key, a press or the close button waits among the events not yet handled.
bool key_or_press_waiting(const Toolkit& tk) {
    for (const InputEvent& e : tk.input.pending)
        if (e.kind == InputEvent::Kind::Character || e.kind == InputEvent::Kind::ExtendedKey ||
            e.kind == InputEvent::Kind::MouseDown || e.kind == InputEvent::Kind::Close)
            return true;
    return false;
}

}  // namespace

void NetDisplay::wait_ms(std::int64_t ms) {
    if (ctx_ == nullptr || ms <= 0) return;
    Toolkit& tk = ctx_->tk;
    // The window stays alive; input that stops a run slow ends the wait and stays for its poll.
    if (ctx_->engine.steptyp == StepType::RunSlow) {
        (void)delay_until_input(tk, int(std::min<std::int64_t>(ms, 1 << 30)), true);
        return;
    }
    // Event and Step wait out their delay, so that the release of the button that started them
    // does not cut it short; a key or a press does, for this event and the rest of the step, so
    // that a delay typed far too long cannot hold the program. The input stays for the editor.
    const std::int64_t end = tk.host.now_ms() + ms;
    for (std::int64_t now = tk.host.now_ms(); now < end && !key_or_press_waiting(tk); now = tk.host.now_ms())
        delay(tk, int(std::min<std::int64_t>(end - now, 100)));
}

void NetDisplay::begin_settling(bool automatic) {
    (void)automatic;
    if (ctx_ == nullptr) return;
    EditorContext& c = *ctx_;
    Toolkit& tk = c.tk;
    settling_poll_ = std::make_unique<WorkPoll>(tk);
    // An analysis shows its own progress strip and the frame at its pace. A settling of the
    // editor's run (a load, an edit, a reset) shows the net as it starts.
    settling_shown_ = tk.progwin == 0;
    if (!settling_shown_) return;
    repaint_activity(c);
    showstep(c);
    showstep2(c);
    show_frame(tk, true);
}

void NetDisplay::show_settling_wait() {
    EditorContext& c = *ctx_;
    settling_strip_ = std::make_unique<ProgressStrip>(c.tk, "Settling ... a key breaks");
    const Comp settle = c.net.settle;
    const auto fraction = [&c, settle] {
        showprogress(c.tk, std::clamp(double(c.engine.time) / double(settle), 0.0, 1.0));
    };
    if (settle > 0) {
        fraction();
        settling_poll_->before_show(fraction);
    }
    show_frame(c.tk, true);
}

void NetDisplay::end_settling() {
    settling_strip_.reset();
    settling_poll_.reset();
}

SettlingAnswer NetDisplay::break_settling(bool automatic) {
    if (ctx_ == nullptr || !settling_poll_ || !settling_poll_->due()) return SettlingAnswer::NoInput;
    Toolkit& tk = ctx_->tk;
    // A settling that lasts beyond a frame shows that the program waits for it.
    if (settling_shown_ && !settling_strip_) show_settling_wait();
    if (tk.input.close_requested && tk.input.recur) {
        // The window's close button acts as in the dialogs: File/Quit once the shell has set it.
        tk.input.close_requested = false;
        tk.on_close ? tk.on_close() : bye(tk);
    }
    // Keys and presses of either button ask; releases and held buttons do not.
    const bool asked = settling_poll_->take_input(
        [&tk](int k) { return !serve_hot_key(tk) && ((k >= 0 && k < Key::None) || k == Key::RightPress); });
    if (!asked) return SettlingAnswer::NoInput;
    const bool confirmed = !cancel(tk, 98, 90, automatic ? "Break AutoSettling" : "Break Settling");
    settling_poll_->restart();
    if (!confirmed) return SettlingAnswer::GoOn;
    // The answer sets the settling time to 0: a model whose file holds it has changed.
    if (!automatic && ctx_->net.settle_line) ctx_->doc.modify2 = true;
    return SettlingAnswer::Break;
}

void NetDisplay::eosmessage() {
    if (ctx_ != nullptr) ctx_->services.eosmessage();
}

void NetDisplay::execprog(const std::string& program, const std::string& arguments) {
    (void)arguments;
    std::string name = program;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".exe") name.resize(name.size() - 4);
    (void)run_program(name);
}

std::int64_t NetDisplay::ticks() {
    // The speed benchmark measures the machine, so it reads the machine's own clock.
    return machine_ms() * 182 / 10000;
}

}  // namespace quorla
