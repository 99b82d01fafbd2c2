// The editor loop: one event per pass, dispatched to the tool bar, the simulation buttons, the
// monitoring windows, the net area and the keys.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "base/text.h"
#include "editor/editor.h"
#include "editor/elements.h"
#include "editor/mark.h"
#include "editor/paint.h"
#include "editor/properties.h"
#include "editor/tooltips.h"
#include "platform/files.h"
#include "toolkit/controls.h"
#include "toolkit/help.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

bool open_monitor(const EditorState& e) { return e.scopeflag != 0 || e.calflag != 0 || e.queueflag != 0; }

/// The net area drawn anew after the view scrolled: the clearing took the handles away, so they are
/// drawn again where the mark now lies.
void scrolled(EditorContext& c) {
    xscroll(c);
    showmark(c);
}

void sliders(EditorContext& c) {
    if (nwin(c.tk) != 0) return;
    View& v = c.view;
    const bool moved_y =
        slider(c.tk, v.xpix2 + 1, v.ypix1, 22, v.ypix2 - v.ypix1 + 2, v.dfy, v.scrfy, kGridCells, 1);
    const bool moved_x =
        slider(c.tk, v.xpix1 - 2, v.ypix2 + 1, v.xpix2 - v.xpix1 + 4, 20, v.dfx, v.scrfx, kGridCells, 2);
    if (moved_x || moved_y) scrolled(c);
}

/// Step 2 of a pass: elements without a position are placed one by one in Place and Transition mode.
void mode_for_unplaced(EditorContext& c) {
    EditorState& e = c.ed;
    const Net& net = c.net;
    const ToolMode before = e.settyp;
    if (e.settyp == ToolMode::Edit && net.netnpla < net.npla()) {
        e.settyp = ToolMode::Place, e.optyp = 2;
    } else if (e.settyp == ToolMode::Edit && net.netntra < net.ntra()) {
        e.settyp = ToolMode::Transition, e.optyp = 2;
    }
    if (e.settyp == ToolMode::Place && net.netnpla == net.npla() && e.optyp == 2) {
        if (net.netntra < net.ntra()) {
            e.settyp = ToolMode::Transition;
        } else {
            e.settyp = ToolMode::Edit, e.optyp = 1;
        }
    }
    if (e.settyp == ToolMode::Transition && net.netntra == net.ntra() && e.optyp == 2)
        e.settyp = ToolMode::Edit, e.optyp = 1;
    if (e.settyp != before) showstatus(c);
}

/// The pointer's cell within the view.
void pointer_cell(EditorContext& c, int px, int py) {
    const View& v = c.view;
    c.ed.mx = int((std::max(px, v.xpix1) - v.xpix1) / v.fxpix) + 1;
    c.ed.my = int((std::max(py, v.ypix1) - v.ypix1) / v.fypix) + 1;
}

void show_position(EditorContext& c, bool tooltip_wanted) {
    EditorState& e = c.ed;
    const int ax = e.mx + c.view.dfx, ay = e.my + c.view.dfy;
    if ((ax != e.oldx || ay != e.oldy) && !tooltip_wanted) {
        const int y = Screen::max_y - 13;
        // A cell beyond the grid (the part row below row 100) has no number: its box is cleared
        // rather than left showing where the pointer was before.
        const auto show = [&](int x, int v) {
            if (v >= 0 && v <= 99)
                outint(c.tk, x, y, v, 2, c.tk.colours.cscomand, c.tk.colours.cwindow);
            else
                outstr(c.tk, x, y, "  ", c.tk.colours.cscomand, c.tk.colours.cwindow);
        };
        // The strip below the last whole row and the column right of the last whole one belong to
        // cells that are never drawn: they have no number either.
        show(592, e.my <= c.view.scrfy ? ay - 1 : -1);
        show(616, e.mx <= c.view.scrfx ? ax - 1 : -1);
    }
    e.oldx = ax, e.oldy = ay;
}

/// Step 3 of a pass: follows the pointer until an event arrives or the left button is held.
void wait_event(EditorContext& c) {
    for (;;) {
        int buttons = 0, px = 0, py = 0;
        mouse_position(c.tk, buttons, px, py);
        const int wanted = tooltip_for(c, px, py, buttons);
        show_tooltip(c, wanted);
        pointer_cell(c, px, py);
        show_position(c, wanted != 0);
        if (pressed(c.tk) || c.tk.input.key == Key::LeftHeld) return;
    }
}

int zoom_key(EditorContext& c) {
    const View& v = c.view;
    int plus = 0, minus = 0;
    buttonact(c.tk, v.xpix2 + 1, v.ypix2 + 1, 22, 10, "+", plus);
    buttonact(c.tk, v.xpix2 + 1, v.ypix2 + 11, 22, 10, "-", minus);
    if (plus == button_code("+")) return '+';
    if (minus == button_code("-")) return '-';
    return c.tk.input.key;
}

void zoom(EditorContext& c, bool in) {
    View& v = c.view;
    const int before = v.scrfx;
    if (in) v.scrfx = v.scrfx == 50 ? 20 : v.scrfx == 20 ? 10 : v.scrfx;
    if (!in) v.scrfx = v.scrfx == 10 ? 20 : v.scrfx == 20 ? 50 : v.scrfx;
    if (v.scrfx == before) return;
    restoreall(c);
    v.update_scale();
    v.clamp_scroll();  // the view stays within the grid
    xscroll(c);
    c.tk.dialog.first = true;
    c.tk.input.key = Key::None;
    (void)zoom_key(c);
}

void scroll_keys(EditorContext& c, int k) {
    if (nwin(c.tk) != 0) return;
    View& v = c.view;
    const int maxx = kGridCells - v.scrfx, maxy = kGridCells - v.scrfy;
    const int before_x = v.dfx, before_y = v.dfy;
    switch (k) {
        case '4':
            if (v.dfx > 0) --v.dfx;
            break;
        case '6':
            if (v.dfx < maxx) ++v.dfx;
            break;
        case '8':
            if (v.dfy > 0) --v.dfy;
            break;
        case '2':
            if (v.dfy < maxy) ++v.dfy;
            break;
        case '7':
            v.dfx = 0, v.dfy = 0;
            break;
        case '9':
            v.dfx = maxx, v.dfy = 0;
            break;
        case '1':
            v.dfx = 0, v.dfy = maxy;
            break;
        case '3':
            v.dfx = maxx, v.dfy = maxy;
            break;
        default:
            return;
    }
    if (v.dfx != before_x || v.dfy != before_y) scrolled(c);
}

void arrow_key(EditorContext& c, int k) {
    EditorState& e = c.ed;
    const View& v = c.view;
    if (k == Key::Left && e.mx > 1)
        --e.mx;
    else if (k == Key::Right && e.mx < v.scrfx)
        ++e.mx;
    else if (k == Key::Up && e.my > 1)
        --e.my;
    else if (k == Key::Down && e.my < v.scrfy)
        ++e.my;
    else
        return;
    set_mouse_position(c.tk, v.xpix1 + int((e.mx - 0.5) * v.fxpix), v.ypix1 + int((e.my - 0.5) * v.fypix));
}

/// A simulation button or key: the button is drawn pressed while its routine runs.
void simulate(EditorContext& c, StepType k) {
    if (!c.doc.loadflag) return;
    c.engine.steptyp = k;
    showstatus(c);
    showmark(c);  // the run paints activity fills under them
    switch (k) {
        case StepType::Reset:
            newreset(c);
            break;
        case StepType::Event:
            stepevent(c);
            break;
        case StepType::Step:
            stepstep(c);
            break;
        case StepType::RunSlow:
            runslow(c);
            break;
        case StepType::RunFast:
            runfast(c);
            break;
        default:
            break;
    }
    showmark(c);
    c.engine.steptyp = StepType::None;
    showstatus(c);
    refresh_properties(c);  // its reserved, free and marking values changed
}

void close_slot(EditorContext& c, int& slot) {
    if (slot == 0) return;
    activewindow(c.tk, slot);
    restorewindow(c.tk);
    activewindow(c.tk, 0);
    slot = 0;
    // The picture put back is the one from when the window opened; a run may have gone on since.
    // The handles are off meanwhile: an activity fill painted over one would stay when it goes.
    showmark(c);
    repaint_activity(c);
    showmark(c);
}

/// Opens a monitoring window through open, marks it as a background window and keeps its slot.
template <typename Open>
void open_monitor_window(EditorContext& c, int& slot, Open open) {
    const int before = nwin(c.tk);
    open();
    if (nwin(c.tk) != before) {
        c.tk.windows.win[std::size_t(nwin(c.tk))].back = true;
        slot = nwin(c.tk);
    }
}

void toggle_scope(EditorContext& c) {
    EditorState& e = c.ed;
    if (e.scopeflag != 0) {
        close_slot(c, e.scopeflag);
    } else {
        close_slot(c, e.calflag);
        close_slot(c, e.queueflag);
        open_monitor_window(c, e.scopeflag, [&] { c.services.setscope(); });
        if (e.scopeflag != 0) c.services.showscope();
        activewindow(c.tk, 0);
        if (e.scopeflag != 0) c.services.editscope();
    }
    showstatus(c);
}

void toggle_calendar(EditorContext& c) {
    EditorState& e = c.ed;
    if (e.calflag != 0) {
        close_slot(c, e.calflag);
    } else {
        close_slot(c, e.scopeflag);
        open_monitor_window(c, e.calflag, [&] { c.services.setcalendar(); });
        if (e.calflag != 0) c.services.showcalendar();
        activewindow(c.tk, 0);
    }
    showstatus(c);
}

void toggle_queue(EditorContext& c) {
    EditorState& e = c.ed;
    if (e.queueflag != 0) {
        close_slot(c, e.queueflag);
    } else {
        close_slot(c, e.scopeflag);
        open_monitor_window(c, e.queueflag, [&] { c.services.setqueue(); });
        activewindow(c.tk, 0);
        if (e.queueflag != 0) c.services.editqueue();
    }
    showstatus(c);
}

/// Del with monitoring windows open: they are taken down while the element goes and the net is
/// drawn again, which would otherwise draw over them and, once they closed, bring back the picture
/// of the deleted element that they had kept; then they open again and show the net as it is.
void delete_selection(EditorContext& c) {
    EditorState& e = c.ed;
    const bool scope = e.scopeflag != 0, calendar = e.calflag != 0, queue = e.queueflag != 0;
    close_slot(c, e.scopeflag);
    close_slot(c, e.calflag);
    close_slot(c, e.queueflag);
    delelement(c);
    if (scope) open_monitor_window(c, e.scopeflag, [&] { c.services.setscope(); });
    if (calendar) open_monitor_window(c, e.calflag, [&] { c.services.setcalendar(); });
    if (queue) open_monitor_window(c, e.queueflag, [&] { c.services.setqueue(); });
    activewindow(c.tk, 0);
    if (scope || calendar || queue) {
        c.services.showscope();
        c.services.showcalendar();
        c.services.showqueue();
        showstatus(c);
    }
}

bool in_window(const Toolkit& tk, int slot) {
    if (slot == 0) return false;
    const Window& w = tk.windows.win[std::size_t(slot)];
    return area(tk, w.x, w.y, w.dx, w.dy);
}

/// Step 1 of the click handling: the tool bar. True when the click was taken.
bool toolbar_click(EditorContext& c) {
    Toolkit& tk = c.tk;
    for (int k = 0; k < 6; ++k)
        if (area(tk, 0, tool_button_y(k), kToolButtonSize, kToolButtonSize)) {
            c.ed.settyp = ToolMode(k + 1);
            showstatus(c);
            return true;
        }
    const auto toggle = [&](int k) {
        return area(tk, 0, tool_button_y(k), kToolButtonSize, kToolButtonSize);
    };
    if (toggle(7)) return c.doc.loadflag ? (toggle_scope(c), true) : true;
    if (toggle(8)) return c.doc.loadflag ? (toggle_calendar(c), true) : true;
    if (toggle(9)) return c.doc.loadflag ? (toggle_queue(c), true) : true;
    for (int k = 0; k < 5; ++k)
        if (area(tk, 0, kSimButtonY + kSimButtonPitch * k, kSimButtonW, kSimButtonH)) {
            simulate(c, StepType(k + 1));
            return true;
        }
    if (in_window(tk, c.ed.scopeflag)) return c.services.editscope(), true;
    if (in_window(tk, c.ed.queueflag)) return c.services.editqueue(), true;
    return false;
}

/// Step 5: creation by mode.
void create(EditorContext& c) {
    EditorState& e = c.ed;
    const bool nothing = e.movetyp == Selection::Nothing;
    if (e.optyp == 1) {
        if (e.settyp == ToolMode::Text && nothing && create_text(c)) c.doc.modify2 = true;
        if (e.settyp == ToolMode::Token && e.movetyp == Selection::Place && create_token(c))
            c.doc.modify2 = true;
        if (e.settyp == ToolMode::Place && nothing && create_place(c)) c.doc.modify2 = true;
        if (e.settyp == ToolMode::Transition && nothing && create_transition(c)) c.doc.modify2 = true;
        return;
    }
    if (!nothing || e.mx < 1 || e.mx > kGridCells || e.my < 1 || e.my > kGridCells) return;
    if (e.settyp == ToolMode::Place) {
        for (Index p = 1; p <= c.net.npla(); ++p)
            if (c.net.pla[p].x == 0 || c.net.pla[p].y == 0) {
                (void)move_element(c.net, ElementKind::Place, p, e.mx, e.my);
                paintplatzk(c, p);
                e.movetyp = Selection::Place, e.movepos = p;
                c.doc.modify3 = true;
                return;
            }
    }
    if (e.settyp == ToolMode::Transition) {
        for (Index t = 1; t <= c.net.ntra(); ++t)
            if (c.net.tra[t].x == 0 || c.net.tra[t].y == 0) {
                (void)move_element(c.net, ElementKind::Transition, t, e.mx, e.my);
                painttransk(c, t);
                e.movetyp = Selection::Transition, e.movepos = t;
                c.doc.modify3 = true;
                return;
            }
    }
}

/// Moves one element to the mark's new cell; a cell off the grid leaves it where it is.
void move_one(EditorContext& c) {
    EditorState& e = c.ed;
    const Index n = e.oldmovepos;
    // The mark moves by whole cells, rounded, so a drop on the last cell shown can take it one
    // further, to a cell that is never drawn: the element lands on the last cell shown instead.
    const View& v = c.view;
    e.mx = std::clamp(e.mx, v.dfx + 1, v.dfx + v.scrfx);
    e.my = std::clamp(e.my, v.dfy + 1, v.dfy + v.scrfy);
    bool moved = false;
    switch (e.oldmovetyp) {
        case Selection::Text:
            erasetext(c, n);
            moved = move_element(c.net, ElementKind::Text, n, e.mx, e.my);
            break;
        case Selection::Place:
            eraseplatzk(c, n);
            moved = move_element(c.net, ElementKind::Place, n, e.mx, e.my);
            break;
        case Selection::Transition:
            erasetransk(c, n);
            moved = move_element(c.net, ElementKind::Transition, n, e.mx, e.my);
            break;
        default:
            return;
    }
    redraw_over(c);
    e.movetyp = e.oldmovetyp, e.movepos = n;
    if (moved) c.doc.modify3 = true;
}

/// Step 6: moves and frames in Edit mode.
void edit_changes(EditorContext& c) {
    EditorState& e = c.ed;
    if (e.settyp != ToolMode::Edit) return;
    // Only a handle that was dragged changes the frame: a mere click on one leaves the text where
    // it is, though the mark becomes the pressed cell.
    if (e.oldmovetyp == Selection::Text && e.dragact >= 1 && e.dragact <= 8 && e.dragflag) {
        txt& text = c.net.txt[e.oldmovepos];
        normalise_mark(e);  // a handle dragged past the opposite edge
        const int x = int(e.markx), y = int(e.marky);
        erasetext(c, e.oldmovepos);
        if (x >= 1 && x <= kGridCells && y >= 1 && y <= kGridCells) {
            text.x = std::uint8_t(x), text.y = std::uint8_t(y);
            text.framex = e.markdx, text.framey = e.markdy;
            c.doc.modify3 = true;
        }
        redraw_over(c);
        e.movetyp = Selection::Text, e.movepos = e.oldmovepos;
    } else if (e.dragact == 9 && e.movetyp == Selection::Nothing) {
        move_one(c);
    } else if (e.dragact == 9 && e.movetyp == Selection::Group) {
        if (dragmove(c)) {
            c.doc.modify3 = true;
        } else {
            e.markx = e.oldmarkx, e.marky = e.oldmarky;  // the mark stays on the block
        }
        redraw_over(c);
        e.movetyp = e.oldmovetyp, e.movepos = e.oldmovepos;
    }
}

void net_click(EditorContext& c) {
    EditorState& e = c.ed;
    if (toolbar_click(c)) return;
    if (in_window(c.tk, e.paramflag)) {
        moveinfo(c, true);
        return;
    }
    const View& v = c.view;
    // Only a press on a cell that is shown acts: not one in the strip below the last whole row.
    const bool in_net = area(c.tk, v.xpix1, v.ypix1, v.shown_width(), v.shown_height());
    if (open_monitor(e) || (!in_net && c.tk.input.key != Key::Enter)) return;
    close_slot(c, e.paramflag);
    showmark(c);
    drag(c);
    create(c);
    edit_changes(c);
    if (e.settyp == ToolMode::Arc) {
        if (e.oldmovetyp == Selection::Place && e.movetyp == Selection::Transition && create_arc(c, false))
            c.doc.modify2 = true;
        else if (e.oldmovetyp == Selection::Transition && e.movetyp == Selection::Place &&
                 create_arc(c, true))
            c.doc.modify2 = true;
    }
    automark(c);
    showmark(c);
    moveinfo(c, false);
    e.oldmovetyp = e.movetyp, e.oldmovepos = e.movepos;
}

/// What F4 looks for in the model file: the selected element's name or first comment line, and for
/// a place or transition (an arc: its transition) the letter that starts the element's own line.
struct SearchText {
    std::string text;
    char kind = 0;  // 'p', 't', or 0 for a text element
};

/// The search of F4; nothing when no element is selected.
std::optional<SearchText> search_text(const EditorContext& c) {
    const Index n = c.ed.movepos;
    const Net& net = c.net;
    switch (c.ed.movetyp) {
        case Selection::Place:
            return n <= net.npla() ? std::optional(SearchText{net.pla[n].name, 'p'}) : std::nullopt;
        case Selection::Transition:
            return n <= net.ntra() ? std::optional(SearchText{net.tra[n].name, 't'}) : std::nullopt;
        case Selection::InputArc:
        case Selection::OutputArc:
            return n <= net.nkan() ? std::optional(SearchText{net.tra[net.kan[n].transzeiger].name, 't'})
                                   : std::nullopt;
        case Selection::Text:
            return n <= net.ntxt() ? std::optional(SearchText{
                                         net.txt[n].comment.substr(0, net.txt[n].comment.find('\r'))})
                                   : std::nullopt;
        default:
            return std::nullopt;
    }
}

/// Saves the model; false, with the change flags left set, when the save failed.
bool save(EditorContext& c) {
    if (!c.services.save_model()) return false;
    c.doc.modify2 = c.doc.modify3 = false;
    return true;
}

/// True when line is the element line of kind whose name is name ("t serve  e(8) ...").
bool element_line(const std::string& line, char kind, const std::string& name) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || std::tolower(static_cast<unsigned char>(line[start])) != kind)
        return false;
    const std::size_t from = line.find_first_not_of(' ', start + 1);
    if (from == std::string::npos || from == start + 1) return false;
    const std::size_t to = line.find(' ', from);
    return line.compare(from, to == std::string::npos ? std::string::npos : to - from, name) == 0;
}

/// The line of the model file that F4 opens at: a place's or transition's own line, otherwise the
/// first line that holds the text (a remark that names the element comes before it); 1 when none.
int line_holding(const std::string& file, const SearchText& wanted) {
    if (wanted.text.empty()) return 1;
    const auto bytes = read_file(file);
    if (!bytes) return 1;
    const std::vector<std::string> lines = split_lines(*bytes);
    if (wanted.kind != 0)
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (element_line(lines[i], wanted.kind, wanted.text)) return int(i) + 1;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(wanted.text) != std::string::npos) return int(i) + 1;
    return 1;
}

/// F4: the model file in the text editor, at the selected element's line. With nothing selected,
/// or after a model that did not read, at the place the shell holds: that of the syntax error.
void textual_edit(EditorContext& c) {
    // A save that failed has said so; the text editor would show the file without the edits.
    if ((c.doc.modify2 || c.doc.modify3) && !save(c)) return;
    int linenr = 0, rownr = 0;
    if (const std::optional<SearchText> wanted = search_text(c); wanted && !c.doc.syntax) {
        linenr = line_holding(c.doc.model_folder() + c.doc.filename, *wanted);
        rownr = 1;
    }
    restoreall(c);
    c.services.textual_edit(linenr, rownr);
}

/// The Enter key acts where the pointer is, as a click there would: the click handling tests the
/// last click point, which for a key is where the mouse was last pressed. A double click, which
/// arrives as Enter with the button still down, keeps its own point.
void enter_at_pointer(Toolkit& tk) {
    int buttons = 0, x = 0, y = 0;
    mouse_position(tk, buttons, x, y);
    if (buttons != 0) return;
    tk.input.mouse_clicked_x = x;
    tk.input.mouse_clicked_y = y;
}

/// Dispatches one key; false when the editor is left.
bool dispatch(EditorContext& c, int k) {
    EditorState& e = c.ed;
    static constexpr std::string_view modes = "eptamc", runs = "rvslf";
    if (k == Key::LeftPress || k == Key::Enter) {
        if (k == Key::Enter) enter_at_pointer(c.tk);
        net_click(c);
        return true;
    }
    if (k == Key::Escape || k == Key::F10) return false;
    if (k > 0 && k < 128) {
        const char ch = char(k);
        if (const std::size_t m = modes.find(ch); m != std::string_view::npos) {
            e.settyp = ToolMode(m + 1);
            showstatus(c);
        } else if (const std::size_t r = runs.find(ch); r != std::string_view::npos) {
            simulate(c, StepType(r + 1));
        } else if (ch == '+' || ch == '-') {
            zoom(c, ch == '+');
        } else if (ch == 18) {
            placemenu(c);
        } else {
            scroll_keys(c, k);
        }
        return true;
    }
    if (k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down) arrow_key(c, k);
    if (k == Key::Del) delete_selection(c);
    if (k == Key::F1 && !open_monitor(e)) help(c.tk, "GRAPHIC EDITOR");
    if (k == Key::F2) (void)save(c);
    if (k == Key::F4) textual_edit(c);
    return true;
}

}  // namespace

void editnet(EditorContext& c) {
    EditorState& e = c.ed;
    mouse_cursor(c.tk, true);
    e.editflag = true;
    e.movetyp = e.oldmovetyp = Selection::None;
    c.tk.dialog.first = true;
    c.tk.input.key = Key::None;
    (void)zoom_key(c);
    while (e.editflag) {
        sliders(c);
        c.tk.dialog.first = false;
        mode_for_unplaced(c);
        wait_event(c);
        int k = zoom_key(c);
        show_tooltip(c, 0);
        mouse_cursor(c.tk, false);
        if (k == Key::LeftPress && c.tk.input.my < c.view.ypix1) k = Key::Escape;
        if (!dispatch(c, k)) {
            e.editflag = false;
            restoreall(c);
        }
        mouse_cursor(c.tk, true);
    }
}

}  // namespace quorla
