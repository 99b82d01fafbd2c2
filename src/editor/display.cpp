#include "editor/display.h"

#include <cmath>

#include "editor/editor.h"
#include "editor/paint.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "toolkit/dialog.h"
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

bool NetDisplay::break_settling(bool automatic) {
    if (ctx_ == nullptr) return false;
    Toolkit& tk = ctx_->tk;
    tk.input.key = Key::None;
    if (!mouse_action(tk)) return false;
    // Keys and presses of either button ask; releases and held buttons do not.
    if (tk.input.key < 0 && tk.input.key != Key::RightPress) return false;
    return !cancel(tk, 98, 90, automatic ? "Break AutoSettling" : "Break Settling");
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
