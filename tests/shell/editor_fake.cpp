// A stand-in for the graphic editor's drawing entry points while the shell is tested on its own:
// the net area is cleared and the calls are counted; the syntax error window is a message box that
// closes as the real one does.
#include "shell/editor_fake.h"
#include "editor/display.h"
#include "editor/editor.h"
#include "toolkit/dialog.h"
#include "toolkit/windows.h"

namespace quorla {

EditorCalls& editor_calls() {
    static EditorCalls calls;
    return calls;
}

void autozoom(const Net&, View&) { ++editor_calls().autozoom; }

void xscroll(EditorContext& c) {
    ++editor_calls().xscroll;
    const View& v = c.view;
    boxcol(c.tk, v.xpix1, v.ypix1, v.xpix2 - v.xpix1, v.ypix2 - v.ypix1, c.settings.colours.carea);
}

void showstep(EditorContext&) {}
void showstep2(EditorContext&) {}
void setstatus(EditorContext&) {}
void showstatus(EditorContext&) {}
void restoreall(EditorContext&) { ++editor_calls().restoreall; }
void autoplace(EditorContext&, bool) { ++editor_calls().autoplace; }

void show_syntax_error(Toolkit& tk, const NetColours&, const SyntaxError& error) {
    editor_calls().syntax_line = error.line;
    ok(tk, 195, 205, "Syntax Error");
}

}  // namespace quorla

namespace quorla {

void NetDisplay::showevent(Index t) {
    if (editor_calls().showevent) editor_calls().showevent(t);
}
void NetDisplay::wait_ms(std::int64_t) {}
bool NetDisplay::break_settling(bool) { return false; }
void NetDisplay::eosmessage() {}
void NetDisplay::execprog(const std::string&, const std::string&) {}
std::int64_t NetDisplay::ticks() {
    static std::int64_t clock = 0;  // a clock that moves a tick at each look, so the benchmark ends
    return clock += 1;
}

}  // namespace quorla
