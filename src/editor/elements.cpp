#include "editor/elements.h"

#include <cmath>
#include <string>

#include "editor/editor.h"
#include "editor/mark.h"
#include "editor/paint.h"
#include "editor/properties.h"
#include "net/edits.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/poll.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

/// Says what is full; true when the addition went through.
bool reported(EditorContext& c, const Added& added) {
    switch (added.refusal) {
        case AddRefusal::None:
            return true;
        case AddRefusal::Capacity:
            return false;  // a full place takes no token, silently
        case AddRefusal::Elements:
            ok(c.tk, 215, 200, "Element array full");
            return false;
        case AddRefusal::Colours:
            ok(c.tk, 215, 200, "Colour table full");
            return false;
        case AddRefusal::Clusters:
            ok(c.tk, 215, 200, "Token clusters full");
            return false;
    }
    return false;
}

bool on_grid(const EditorState& e) {
    return e.mx >= 1 && e.mx <= kGridCells && e.my >= 1 && e.my <= kGridCells;
}

void select(EditorState& e, Selection kind, Index n) {
    e.movetyp = kind;
    e.movepos = n;
}

/// Starts the run anew from the initial marking, and shows it.
void restart_run(EditorContext& c) {
    c.engine.initsim(false);
    show_new_run(c);
}

/// Takes the mark off the screen and forgets the selection. The property window closes first:
/// what it covered comes back with it, the mark's handles included, and only then do they go.
void unmark(EditorContext& c) {
    const Selection kind = c.ed.movetyp;
    c.ed.movetyp = Selection::None;
    moveinfo(c, false);   // closes the window and opens none
    c.ed.movetyp = kind;  // an arc's mark has three handles, any other eight
    showmark(c);
    c.ed.markflag = false;
    c.ed.oldmovetyp = c.ed.movetyp = Selection::None;
}

/// Closes the scope, calendar and queue windows. What a deletion erases under one of them would
/// come back when it closes, from the picture it saved when it opened; so they close first, as
/// they do for a zoom.
void close_monitors(EditorContext& c) {
    EditorState& e = c.ed;
    bool closed = false;
    for (int* slot : {&e.calflag, &e.queueflag, &e.scopeflag}) {
        if (*slot == 0) continue;
        activewindow(c.tk, *slot);
        restorewindow(c.tk);
        *slot = 0;
        closed = true;
    }
    activewindow(c.tk, 0);
    if (closed) showstatus(c);
}

/// The shell's references to deleted or renumbered elements follow.
void tell(EditorContext& c, const std::vector<Renumbering>& done) {
    for (const Renumbering& r : done) c.services.element_deleted(r);
}

}  // namespace

bool create_text(EditorContext& c) {
    EditorState& e = c.ed;
    normalise_mark(e);  // a rectangle drawn leftwards or upwards gives the same text
    const int x = int(e.markx), y = int(e.marky);
    if (x < 1 || x > kGridCells || y < 1 || y > kGridCells) return false;
    const Added added = addtxt(c.net, std::uint8_t(x), std::uint8_t(y), std::max(1.0, std::trunc(e.markdx)),
                               std::max(1.0, std::trunc(e.markdy)), e.dragflag ? 1 : 0);
    if (!reported(c, added)) return false;
    painttext(c, added.element);
    select(c.ed, Selection::Text, added.element);
    return true;
}

bool create_token(EditorContext& c) {
    if (!reported(c, addmar(c.net, c.ed.movepos))) return false;
    restart_run(c);
    paintplatz(c, c.ed.movepos);
    return true;
}

bool create_place(EditorContext& c) {
    if (!on_grid(c.ed)) return false;
    const Added added = addpla(c.net, std::uint8_t(c.ed.mx), std::uint8_t(c.ed.my));
    if (!reported(c, added)) return false;
    paintplatzk(c, added.element);  // on the screen before the run settles anew
    restart_run(c);
    select(c.ed, Selection::Place, added.element);
    return true;
}

bool create_transition(EditorContext& c) {
    if (!on_grid(c.ed)) return false;
    const Added added = addtra(c.net, std::uint8_t(c.ed.mx), std::uint8_t(c.ed.my));
    if (!reported(c, added)) return false;
    painttransk(c, added.element);  // on the screen before the run settles anew
    select(c.ed, Selection::Transition, added.element);
    c.doc.loadflag = true;
    c.services.freshmenu();
    restart_run(c);
    return true;
}

bool create_arc(EditorContext& c, bool output) {
    const Index p = output ? c.ed.movepos : c.ed.oldmovepos;
    const Index t = output ? c.ed.oldmovepos : c.ed.movepos;
    const Added added = addkan(c.net, p, t, output);
    if (!reported(c, added)) return false;
    paintkant(c, added.element);
    select(c.ed, output ? Selection::OutputArc : Selection::InputArc, added.element);
    return true;
}

void delelement(EditorContext& c) {
    EditorState& e = c.ed;
    const Selection kind = e.oldmovetyp;
    const Index n = e.oldmovepos;
    const bool exists =
        (kind == Selection::Place && n >= 1 && n <= c.net.npla()) ||
        (kind == Selection::Transition && n >= 1 && n <= c.net.ntra()) ||
        ((kind == Selection::InputArc || kind == Selection::OutputArc) && n >= 1 && n <= c.net.nkan()) ||
        (kind == Selection::Text && n >= 1 && n <= c.net.ntxt());
    if (!exists) return;
    close_monitors(c);
    switch (kind) {
        case Selection::Place:
            if (n == 0 || n > c.net.npla()) return;
            unmark(c);
            eraseplatzk(c, n);
            tell(c, delete_place(c.net, c.engine, n));
            break;
        case Selection::Transition:
            if (n == 0 || n > c.net.ntra()) return;
            unmark(c);
            erasetransk(c, n);
            tell(c, delete_transition(c.net, c.engine, n));
            initrnd(c.engine.rng);
            restart_run(c);
            c.services.freshmenu();
            break;
        case Selection::InputArc:
        case Selection::OutputArc:
            if (n == 0 || n > c.net.nkan()) return;
            unmark(c);
            erasekant(c, n);
            tell(c, delkan(c.net, c.engine, n));
            break;
        case Selection::Text:
            if (n == 0 || n > c.net.ntxt()) return;
            unmark(c);
            erasetext(c, n);
            tell(c, delete_text(c.net, n));
            break;
        default:
            return;
    }
    redraw_over(c);
    showstep2(c);  // a deleted place's tokens and the calendar entries of its transitions are gone
    c.doc.modify2 = true;
}

void restoreall(EditorContext& c) {
    EditorState& e = c.ed;
    for (int* slot : {&e.paramflag, &e.calflag, &e.queueflag, &e.scopeflag}) {
        if (*slot == 0) continue;
        activewindow(c.tk, *slot);
        restorewindow(c.tk);
        *slot = 0;
    }
    activewindow(c.tk, 0);
    showmark(c);
    e.markflag = false;
    repaint_activity(c);  // what the windows covered shows the run as it stands, not as it was
    showstatus(c);
}

void placemenu(EditorContext& c) {
    Toolkit& tk = c.tk;
    int placer = c.ed.placer;
    int startr = c.ed.startr;
    bool place = false;
    tk.dialog.first = true;
    tk.dialog.act = 0;
    run_dialog(tk, DialogFrame{293, 14, 260, 180, "Placing", true}, [&] {
        framestr(tk, 20, 30, 135, 60, "Placing");
        framestr(tk, 20, 100, 135, 60, "Start");
        buttoncheck(tk, 20, 30, "when loading", c.settings.loadc);
        buttonradio(tk, 20, 45, {"new", "all"}, placer, true);
        buttonradio(tk, 20, 100, {"from pattern", "from current", "from zero"}, startr, true);
        buttonact(tk, 160, 20, 80, 20, "Ok");
        buttonact(tk, 160, 50, 80, 20, "Cancel");
        buttonact(tk, 160, 130, 80, 20, "Place");
        c.ed.placer = std::uint8_t(placer), c.ed.startr = std::uint8_t(startr);
        place = tk.dialog.act == button_code("Place");
        return tk.input.key == Key::Escape || tk.dialog.act == Act::Ok || tk.dialog.act == Act::Cancel ||
               place;
    });
    if (!place) return;
    restoreall(c);
    autoplace(c, true);
    xscroll(c);
}

}  // namespace quorla
