#include "editor/properties.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numtext.h"
#include "base/text.h"
#include "editor/mark.h"
#include "editor/paint.h"
#include "net/customtable.h"
#include "net/numparse.h"
#include "net/tokens.h"
#include "net/variables.h"
#include "platform/files.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/editor.h"
#include "toolkit/lists.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

// Window rectangles of the property windows.
constexpr int kPlaceWin[] = {532, 262, 89, 190};
constexpr int kTransWin[] = {532, 212, 89, 240};
constexpr int kArcWin[] = {532, 194, 89, 265};
constexpr int kTextWin[] = {100, 360, 520, 100};

const char* const kDistNames[12] = {"const.", "unif.1", "unif.2", "normal", "expon.", "erlang",
                                    "poiss.", "trian.", "gamma",  "lnorm.", "beta",   "weibul"};
constexpr std::string_view kDistLetters = "kgmnerptalbw";
const char* const kArcKinds[5] = {"test=<", "test =", "test=>", "arc  -", "move *"};

/// A message box in the middle of the screen, over the property window.
void message(Toolkit& tk, std::string_view text) {
    const int before = tk.windows.pwin;
    activewindow(tk, 0);
    ok(tk, 215, 200, text);
    activewindow(tk, before);
}

void label(Toolkit& tk, int y, std::string_view s) {
    if (!tk.dialog.first) return;
    Screen& scr = tk.screen;
    scr.set_text_style(Font::Small, TextDirection::Horizontal, 4);
    scr.set_color(tk.colours.cframe);
    scr.out_text_xy(9, y, s);
    scr.set_text_style(Font::Default, TextDirection::Horizontal, 1);
}

/// A text field; true when the user changed its text (what was only looked at stays as it was).
bool text_field(Toolkit& tk, int y, std::string& s) {
    const std::string before = s;
    const bool edited = input(tk, 9, y, s, 8, input_colours(tk), false);
    return edited && s != before;
}

/// Draws a field anew with the text of what is stored, after a typed text was refused: the field
/// must not show a value that the element does not hold.
void show_stored(Toolkit& tk, int y, std::string s) {
    const bool first = tk.dialog.first, esc = tk.dialog.esc;
    tk.dialog.first = true;  // a field's first pass only draws it
    (void)input(tk, 9, y, s, 8, input_colours(tk), false);
    tk.dialog.first = first, tk.dialog.esc = esc;
}

/// A name field: stores a changed name that allowed accepts, cut to 8 characters.
template <typename Allowed>
bool name_field(Toolkit& tk, int y, std::string& stored, Allowed allowed) {
    std::string s = stored;
    if (!text_field(tk, y, s)) return false;
    if (!allowed(cut(s, 8))) {
        show_stored(tk, y, stored);
        return false;
    }
    stored = cut(s, 8);
    return true;
}

/// True when typing s into a field of this kind of element e would bind an eleventh element.
bool binding_full(const Net& net, const std::string& s, std::uint8_t kind, Index e) {
    if (s.empty() || (s[0] != 'x' && s[0] != 'y')) return false;
    const Variable& var = s[0] == 'x' ? net.varx : net.vary;
    return var.kind == kind && var.element.size() >= std::size_t(kMaxBindings) &&
           std::find(var.element.begin(), var.element.end(), e) == var.element.end();
}

/// A number field with its experiment-variable letter; stores into value only a changed text that
/// reads as a number that the test accepts, cut to a whole number when whole is set.
template <typename Accept>
bool number(EditorContext& c, int y, double& value, int w, int d, std::uint8_t kind, Index e, Accept accept,
            bool whole = false) {
    const char* letter = varioold(c.net, kind, e);
    std::string s = letter ? std::string(letter) : xstr(value, w, d);
    const std::string shown = s;
    if (!text_field(c.tk, y, s) || trimmed(s) == trimmed(shown)) return false;
    std::string bound = trimmed(s);
    if (binding_full(c.net, bound, kind, e)) {
        message(c.tk, "Variable bindings full");
        show_stored(c.tk, y, shown);
        return false;
    }
    varionew(c.net, bound, kind, e);
    const std::optional<double> v = parse_real(trimmed(bound));
    if (!v && varioold(c.net, kind, e)) return false;  // an experiment variable's letter
    // Fields are Singles: a number beyond them would be saved as a text no model file reads.
    if (!v || !std::isfinite(float(*v)) || !accept(*v)) {
        const char* now = varioold(c.net, kind, e);
        show_stored(c.tk, y, now ? std::string(now) : xstr(value, w, d));
        return false;
    }
    value = whole ? std::trunc(*v) : *v;
    if (whole) {
        // The number kept, not the fraction typed; or the letter of the variable just declared.
        const char* now = varioold(c.net, kind, e);
        show_stored(c.tk, y, now ? std::string(now) : xstr(value, w, d));
    }
    return true;
}

bool setf(float& field, double v) {
    field = float(v);
    return true;
}

/// The rows of the distribution list: the built-in ones, then the table files of the model
/// directory, and the element's own table when it is not among them.
std::vector<std::string> distlist(const Net& net, const std::string& dir, char own) {
    std::vector<std::string> rows(std::begin(kDistNames), std::end(kDistNames));
    std::vector<std::string> files;
    if (const auto entries = list_directory(dir))
        for (const DirEntry& d : *entries) {
            const std::string lower = lowcased(d.name);
            if (d.directory || lower.size() <= 4 || lower.substr(lower.size() - 4) != ".dis") continue;
            // Only the tables that a model file can name again.
            const std::string stem = d.name.substr(0, d.name.size() - 4);
            if (table_name_allowed(stem)) files.push_back(stem);
        }
    std::sort(files.begin(), files.end());
    rows.insert(rows.end(), files.begin(), files.end());
    if (own >= '1' && own <= '0' + kMaxTables) {
        const std::string name = net.table[std::size_t(own - '0')].name;
        if (std::none_of(rows.begin() + 12, rows.end(),
                         [&](const std::string& r) { return equal_nocase(r, name); }))
            rows.push_back(name);
    }
    return rows;
}

int distrow(const Net& net, const std::vector<std::string>& rows, char letter) {
    const std::size_t k = kDistLetters.find(letter);
    if (k != std::string_view::npos) return int(k);
    if (letter >= '1' && letter <= '0' + kMaxTables)
        for (std::size_t r = 12; r < rows.size(); ++r)
            if (equal_nocase(rows[r], net.table[letter - '0'].name)) return int(r);
    return 0;
}

/// The distribution select box; true with the new letter when the user chose another row.
bool distribution(EditorContext& c, int y, char& letter) {
    ListState list{distlist(c.net, c.doc.model_folder(), letter), 1, 0};
    const int row = distrow(c.net, list.entries, letter);
    list.top = row >= 4 ? row - 3 : 0;
    list.sel = row - list.top + 1;
    selectbox(c.tk, 9, y, list, 6, 4, 13);
    const int chosen = list.chosen();
    if (chosen < 0 || chosen == row) return false;
    if (chosen < 12) {
        letter = kDistLetters[std::size_t(chosen)];
        return true;
    }
    const std::optional<char> slot =
        load_table(c.net, c.doc.model_folder(), list.entries[std::size_t(chosen)]);
    if (!slot) {
        message(c.tk, "Can`t open file");
        msbox(c.tk, 9 - 3, y - 4, 6, 13, list.entries[std::size_t(row)]);  // the stored one again
        return false;
    }
    letter = *slot;
    return true;
}

void value_box(Toolkit& tk, int y, const std::string& s) { msbox(tk, 6, y, 8, 13, s); }

bool place_pass(EditorContext& c, Index p) {
    pla& place = c.net.pla[p];
    Toolkit& tk = c.tk;
    bool changed = false;
    label(tk, 20, "name");
    changed |=
        name_field(tk, 35, place.name, [&](const std::string& n) { return place_name_allowed(c.net, p, n); });
    label(tk, 45, "capacity");
    double cap = place.kapazitaet;
    const auto capacity_ok = [](double v) { return v >= 1 && v <= 65535; };
    if (number(c, 60, cap, 10, 10, 1, p, capacity_ok, true)) {
        // More room, or less, may let a transition put tokens in; the same number typed anew not.
        if (std::uint32_t(cap) != place.kapazitaet) c.engine.retest_producers(p);
        place.kapazitaet = std::uint32_t(cap);
        changed = true;
    }
    label(tk, 70, "queuetyp");
    const std::string disciplines = "flr";
    ListState list{{"FIFO", "LIFO", "RANDOM"}, 1, 0};
    const std::size_t before = disciplines.find(char(place.queuetyp));
    list.sel = int(before == std::string::npos ? 0 : before) + 1;
    selectbox(tk, 9, 85, list, 6, 4, 13);
    if (list.chosen() >= 0 && std::size_t(list.chosen()) != before) {
        place.queuetyp = QueueType(disciplines[std::size_t(list.chosen())]);
        c.engine.retest_consumers(p);  // another cluster may now be offered to them
        changed = true;
    }
    label(tk, 95, "reserved");
    value_box(tk, 106, xstr(double(place.reserviert), 5, 3));
    label(tk, 120, "free");
    // A capacity lowered below the tokens that the place holds leaves no room, not a negative one.
    const double free_room =
        std::max(0.0, double(place.kapazitaet) - double(place.reserviert) - double(place.markierung));
    value_box(tk, 131, xstr(free_room, 5, 3));
    label(tk, 145, "marking");
    value_box(tk, 156, xstr(double(place.markierung), 5, 3));
    return changed;
}

bool trans_pass(EditorContext& c, Index t) {
    tra& tr = c.net.tra[t];
    Toolkit& tk = c.tk;
    bool changed = false;
    label(tk, 20, "name");
    changed |= name_field(tk, 35, tr.name, [](const std::string& n) { return name_allowed(n); });
    label(tk, 45, "servicetime");
    changed |= distribution(c, 60, tr.verteilung);
    float* params[] = {&tr.parameter1, &tr.parameter2, &tr.parameter3, &tr.parameter4};
    for (int i = 0; i < 4; ++i) {
        label(tk, 70 + 25 * i, "parameter" + std::to_string(i + 1));
        double v = *params[i];
        if (number(c, 85 + 25 * i, v, 5, 3, std::uint8_t(3 + i), t, [](double x) { return x >= 0; }))
            changed |= setf(*params[i], v);
    }
    label(tk, 170, "priority");
    double prio = tr.priority;
    const auto priority_ok = [](double x) { return x >= 0 && x <= 255; };
    if (number(c, 185, prio, 3, 3, 11, t, priority_ok, true)) {
        tr.priority = std::uint8_t(prio);
        changed = true;
    }
    label(tk, 195, "probability");
    double prob = tr.probability;
    if (number(c, 210, prob, 5, 3, 12, t, [](double x) { return x > 0; }))
        changed |= setf(tr.probability, prob);
    return changed;
}

/// The colour number of a name, appended when it is new; nothing when the table is full.
std::optional<Index> colour_of(Net& net, const std::string& name) {
    const auto it = std::find(net.colname.begin() + 1, net.colname.end(), name);
    if (it != net.colname.end()) return Index(it - net.colname.begin() - 1);
    if (net.ncol() >= kMaxColours) return std::nullopt;
    net.colname.push_back(name);
    return Index(net.ncol() - 1);
}

/// True when a and b differ in what the enabling test of their transition reads.
bool tested_fields_differ(const kan& a, const kan& b) {
    return a.richtung != b.richtung || a.verteilung != b.verteilung || a.parameter1 != b.parameter1 ||
           a.parameter2 != b.parameter2 || a.parameter3 != b.parameter3 || a.parameter4 != b.parameter4 ||
           a.farbe != b.farbe;
}

bool arc_pass(EditorContext& c, Index k) {
    kan& arc = c.net.kan[k];
    const kan was = arc;
    Toolkit& tk = c.tk;
    bool changed = false;
    label(tk, 20, "transition");
    value_box(tk, 31, c.net.tra[arc.transzeiger].name);
    label(tk, 45, "place");
    value_box(tk, 56, c.net.pla[arc.platzzeiger].name);
    label(tk, 70, "arctype");
    ListState kinds{std::vector<std::string>(std::begin(kArcKinds), std::end(kArcKinds)), 1, 0};
    const int before = int(arc.kind());
    kinds.sel = before + 1;
    selectbox(tk, 9, 85, kinds, 6, 5, 13);
    if (kinds.chosen() >= 0 && kinds.chosen() != before) {
        arc.richtung = std::uint8_t(kinds.chosen() + (arc.output() ? kOutputArc : 0));
        changed = true;
    }
    label(tk, 95, "weight");
    changed |= distribution(c, 110, arc.verteilung);
    float* params[] = {&arc.parameter1, &arc.parameter2, &arc.parameter3, &arc.parameter4};
    const auto not_negative = [](double x) { return x >= 0; };
    for (int i = 0; i < 4; ++i) {
        label(tk, 120 + 25 * i, "parameter" + std::to_string(i + 1));
        double v = *params[i];
        if (number(c, 135 + 25 * i, v, 5, 3, std::uint8_t(7 + i), k, not_negative, true))
            changed |= setf(*params[i], v);
    }
    label(tk, 220, "color");
    std::string colour = c.net.colname[arc.farbe + 1];
    changed |= name_field(tk, 235, colour, [&](const std::string& n) {
        if (!name_allowed(n)) return false;
        const std::optional<Index> f = colour_of(c.net, n);
        if (!f) message(tk, "Colour table full");
        if (f) arc.farbe = *f;
        return f.has_value();
    });
    // Kind, weight and colour are what the arc's transition is tested on; the same number typed
    // anew changes none of them.
    if (changed && tested_fields_differ(arc, was)) c.engine.retest(arc.transzeiger);
    return changed;
}

/// The comment's lines: the text before each character 13 (text after the last one is dropped).
std::vector<std::string> comment_lines(const std::string& comment) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = comment.find('\r'); end != std::string::npos;
         start = end + 1, end = comment.find('\r', start))
        lines.push_back(comment.substr(start, end - start));
    if (lines.empty()) lines.emplace_back();
    return lines;
}

/// The text dialog: the comment is edited in the text editor inside the window. The first pass only
/// shows it there.
bool text_pass(EditorContext& c, Index n) {
    txt& text = c.net.txt[n];
    std::vector<std::string> lines = comment_lines(text.comment);
    const std::vector<std::string> shown = lines;
    // The window shows sizes from 1 and frames 0..8; a model file may hold others, which stay
    // unless the user sets the field.
    const TextElementValues shown_values{std::max<int>(1, text.size), std::min(text.frametyp + 1, 9)};
    TextElementValues values = shown_values;
    EditRequest req;
    req.x = 120, req.y = 360, req.rows = 4, req.title = "Text", req.dir = c.doc.path, req.name = "quorla.tex";
    req.draw_only = c.tk.dialog.first;  // the window's first pass only shows the text
    const EditResult result = editfile(c.tk, req, nullptr, &values, &lines);
    if (req.draw_only) return false;
    const bool automatic = text.framey == std::trunc(text.size * text.lines / 100.0) + 1;
    std::string comment;
    for (const std::string& l : lines) comment += l + '\r';
    const std::uint8_t size =
        values.size == shown_values.size ? text.size : std::uint8_t(std::clamp(values.size, 1, 255));
    const std::uint8_t frame =
        values.frame == shown_values.frame ? text.frametyp : std::uint8_t(std::clamp(values.frame - 1, 0, 8));
    // Only looked at: nothing is stored, so a comment keeps what its lines do not show (a last line
    // without its character 13, as a model file of 255 characters gives).
    if (lines == shown && size == text.size && frame == text.frametyp) return false;
    if (comment.size() > 255) {
        // The comment holds 255 characters: it keeps the whole lines that fit, each with its end.
        const std::size_t last = comment.rfind('\r', 254);
        comment = last == std::string::npos ? comment.substr(0, 254) + '\r' : comment.substr(0, last + 1);
    }
    const int count = int(std::count(comment.begin(), comment.end(), '\r'));
    if (comment == text.comment && size == text.size && frame == text.frametyp) return false;
    text.comment = comment;
    text.lines = std::uint8_t(count);
    text.size = size;
    text.frametyp = frame;
    if (automatic) text.framey = std::trunc(text.size * text.lines / 100.0) + 1;
    return true;
}

struct PropertyWindow {
    const int* rect;
    std::string title;
};

std::optional<PropertyWindow> window_of(const EditorContext& c) {
    switch (c.ed.movetyp) {
        case Selection::Place:
            return PropertyWindow{kPlaceWin, "Place"};
        case Selection::Transition:
            return PropertyWindow{kTransWin, "Trans"};
        case Selection::InputArc:
            return PropertyWindow{kArcWin, "PreArc"};
        case Selection::OutputArc:
            return PropertyWindow{kArcWin, "PostArc"};
        case Selection::Text:
            return PropertyWindow{kTextWin, ""};
        default:
            return std::nullopt;
    }
}

bool selection_valid(const EditorContext& c) {
    const Index n = c.ed.movepos;
    switch (c.ed.movetyp) {
        case Selection::Place:
            return n >= 1 && n <= c.net.npla();
        case Selection::Transition:
            return n >= 1 && n <= c.net.ntra();
        case Selection::InputArc:
        case Selection::OutputArc:
            return n >= 1 && n <= c.net.nkan();
        case Selection::Text:
            return n >= 1 && n <= c.net.ntxt();
        default:
            return false;
    }
}

bool element_pass(EditorContext& c) {
    const Index n = c.ed.movepos;
    switch (c.ed.movetyp) {
        case Selection::Place:
            return place_pass(c, n);
        case Selection::Transition:
            return trans_pass(c, n);
        case Selection::InputArc:
        case Selection::OutputArc:
            return arc_pass(c, n);
        case Selection::Text:
            return text_pass(c, n);
        default:
            return false;
    }
}

/// One pass of the dialog; a change is counted, so that a run in progress sees it at its next
/// step. Only the fields that the enabling test reads make transitions suspects (above): a name, a
/// delay, a priority or a text leaves the run's suspects and draws as they were.
bool pass(EditorContext& c) {
    const bool changed = element_pass(c);
    if (changed) c.net.changed();
    return changed;
}

/// Paints (or erases, with erase set) the selected element. One outside the view is not drawn,
/// nor erased: its picture would fall beside the net area, over the scroll bar and the status line.
/// A place or transition is painted with its arcs, as the full redraw paints it, so that its outline
/// does not cover the tips of its arcs; with a window open only the element, for arcs may run under it.
void paint_selected(EditorContext& c, bool erase) {
    const Index n = c.ed.movepos;
    const View& v = c.view;
    const bool arcs = nwin(c.tk) == 0;
    switch (c.ed.movetyp) {
        case Selection::Place:
            if (!erase) arcs ? paintplatzk(c, n) : paintplatz(c, n);
            if (erase && v.visible(c.net.pla[n].x, c.net.pla[n].y)) eraseplatz(c, n);
            break;
        case Selection::Transition:
            if (!erase) arcs ? painttransk(c, n) : painttrans(c, n);
            if (erase && v.visible(c.net.tra[n].x, c.net.tra[n].y)) erasetrans(c, n);
            break;
        case Selection::InputArc:
        case Selection::OutputArc:
            erase ? erasekant(c, n) : paintkant(c, n);
            break;
        case Selection::Text:
            erase ? erasetext(c, n) : painttext(c, n);
            break;
        default:
            break;
    }
}

void close_window(EditorContext& c) {
    if (c.ed.paramflag == 0) return;
    activewindow(c.tk, c.ed.paramflag);
    restorewindow(c.tk);
    activewindow(c.tk, 0);
    c.ed.paramflag = 0;
}

void open_window(EditorContext& c) {
    const std::optional<PropertyWindow> where = window_of(c);
    if (!where || !selection_valid(c)) return;
    Toolkit& tk = c.tk;
    savewindow(tk, where->rect[0], where->rect[1], where->rect[2], where->rect[3], true);
    tk.windows.win[std::size_t(nwin(tk))].back = true;
    c.ed.paramflag = nwin(tk);
    if (!where->title.empty()) winframe(tk, where->title, 3);
    tk.dialog.first = true;
    (void)pass(c);
    tk.dialog.first = false;
    activewindow(tk, 0);
}

void run_window(EditorContext& c) {
    Toolkit& tk = c.tk;
    Window& w = tk.windows.win[std::size_t(c.ed.paramflag)];
    activewindow(tk, c.ed.paramflag);
    w.back = false;
    mouse_cursor(tk, true);
    // The Enter that opens the dialog is a click: a press that follows the selecting click quickly
    // arrives as a double click (Enter with the button down), and Enter from the keyboard acts where
    // the pointer is. In the window either is the press on the field under it.
    if (tk.input.key == Key::Enter) tk.input.key = Key::LeftPress;
    bool changed = false;
    for (;;) {
        changed |= pass(c);
        if (tk.input.key == Key::Escape || c.ed.movetyp == Selection::Text) break;
        dialog_wait(tk);
        const bool mouse = tk.input.key <= 0 && tk.input.key >= Key::Released;
        const Window& cur = tk.windows.win[std::size_t(c.ed.paramflag)];
        if (mouse &&
            !areaxy(tk.input.mouse_clicked_x, tk.input.mouse_clicked_y, cur.x, cur.y, cur.dx, cur.dy))
            break;
    }
    tk.windows.win[std::size_t(c.ed.paramflag)].back = true;
    activewindow(tk, 0);
    tk.dialog.first = true;  // the editor's controls draw themselves anew over what the dialog used
    if (changed) c.doc.modify2 = true;
}

/// Runs the dialog of the selected element, whose record lies in records, and closes its window;
/// then paints over the element's picture from before the dialog in the background colour, so an
/// old name or arc kind disappears.
template <typename Records>
void run_and_erase_old(EditorContext& c, Records& records) {
    typename Records::value_type old = records[c.ed.movepos];
    run_window(c);
    close_window(c);
    showmark(c);
    std::swap(records[c.ed.movepos], old);
    paint_selected(c, true);
    std::swap(records[c.ed.movepos], old);
}

}  // namespace

bool name_allowed(const std::string& name) { return single_token(name); }

bool table_name_allowed(const std::string& name) { return name.size() <= 8 && name_allowed(name); }

bool place_name_allowed(const Net& net, Index p, const std::string& name) {
    if (!name_allowed(name)) return false;
    for (Index q = 1; q <= net.npla(); ++q)
        if (q != p && net.pla[q].name == name) return false;
    return true;
}

std::optional<int> table_slot(const Net& net, const std::string& name) {
    for (int s = 1; s <= net.ndist; ++s)
        if (equal_nocase(net.table[std::size_t(s)].name, name)) return s;
    if (net.ndist < kMaxTables) return net.ndist + 1;
    const auto used = [&](int s) {
        const char letter = char('0' + s);
        for (Index t = 1; t <= net.ntra(); ++t)
            if (net.tra[t].verteilung == letter) return true;
        for (Index a = 1; a <= net.nkan(); ++a)
            if (net.kan[a].verteilung == letter) return true;
        return false;
    };
    for (int s = 1; s <= kMaxTables; ++s)
        if (!used(s)) return s;
    return std::nullopt;
}

std::optional<char> load_table(Net& net, const std::string& dir, const std::string& name) {
    if (!table_name_allowed(name)) return std::nullopt;
    const std::optional<int> slot = table_slot(net, name);
    if (!slot) return std::nullopt;
    if (*slot <= net.ndist && equal_nocase(net.table[std::size_t(*slot)].name, name))
        return char('0' + *slot);
    const std::optional<std::string> text = read_file(dir + name + ".dis");
    if (!text) return std::nullopt;
    std::optional<std::vector<TablePoint>> points = parse_table(*text);
    if (!points || points->empty()) return std::nullopt;
    net.table[std::size_t(*slot)] = CustomTable{name, *points};
    net.ndist = std::uint8_t(std::max<int>(net.ndist, *slot));
    return char('0' + *slot);
}

void refresh_properties(EditorContext& c) {
    if (c.ed.paramflag == 0) return;
    close_window(c);
    if (selection_valid(c)) open_window(c);
}

void moveinfo(EditorContext& c, bool click) {
    if (!click) {
        close_window(c);
        if (!selection_valid(c)) return;
        showmark(c);
        paint_selected(c, false);
        showmark(c);
        open_window(c);
        return;
    }
    if (c.ed.paramflag == 0 || !selection_valid(c)) return;
    switch (c.ed.movetyp) {
        case Selection::Place:
            run_and_erase_old(c, c.net.pla);
            break;
        case Selection::Transition:
            run_and_erase_old(c, c.net.tra);
            break;
        case Selection::InputArc:
        case Selection::OutputArc:
            run_and_erase_old(c, c.net.kan);
            break;
        case Selection::Text:
            run_and_erase_old(c, c.net.txt);
            break;
        default:
            break;
    }
    paint_selected(c, false);
    showmark(c);
}

}  // namespace quorla
