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
        wait_ms(std::int64_t(std::trunc(c.engine.display.viewspeed * 1000)));
    c.services.after_event(t);
}

void NetDisplay::wait_ms(std::int64_t ms) {
    if (ctx_ == nullptr || ms <= 0) return;
    // The window stays alive; input that stops a run slow ends the wait and stays for its poll.
    const bool stoppable = ctx_->engine.steptyp == StepType::RunSlow;
    (void)delay_until_input(ctx_->tk, int(std::min<std::int64_t>(ms, 1 << 30)), stoppable);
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
