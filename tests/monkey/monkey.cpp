#include "monkey/monkey.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/text.h"
#include "shell/application.h"
#include "toolkit/menus.h"
#include "toolkit/poll.h"

namespace quorla::monkey {
namespace {

constexpr std::size_t kRecent = 80;                // actions kept for a report
constexpr int kEscapesAllowed = 100;               // Esc presses that must bring the editor back
constexpr std::int64_t kStopAfterMs = 3000;        // a working program gets stop keys after this
constexpr std::int64_t kStopSolveAfterMs = 20000;  // ... and a Solve after this
constexpr const char* kTextChars = "abcxyzABCXZ0123456789.-_ ()e,";

/// Alt with a letter: the scan codes of the three letter rows.
int alt_letter(int r) {
    if (r < 10) return -(16 + r);       // Q..P
    if (r < 19) return -(30 + r - 10);  // A..L
    return -(44 + (r - 19) % 7);        // Z..M
}

/// The topmost open window that is not the screen, or nothing.
const Window* top_window(const Toolkit& tk) {
    const int slot = tk.windows.order.back();
    return slot == 0 ? nullptr : &tk.windows.win[std::size_t(slot)];
}

}  // namespace

void Journal::note(std::string action) {
    ++actions;
    recent.push_back(std::move(action));
    while (recent.size() > kRecent) recent.pop_front();
}

std::string Journal::report() const {
    std::ostringstream out;
    out << "\nmonkey seed " << seed << ", session " << sessions << " (" << session << "), action " << actions
        << "; the last actions:\n";
    for (const std::string& a : recent) out << "  " << a << "\n";
    return out.str();
}

void Monkey::next_action(MonkeyHost& h, bool working) {
    if (std::getenv("QUORLA_MONKEY_TRACE")) {
        const std::string stack = describe_windows(tk_);
        if (stack != traced_) journal_.recent.push_back("  windows:" + stack);
        traced_ = stack;
    }
    journal_.longest_work_ms = std::max(journal_.longest_work_ms, h.working_ms());
    check_state();
    observe();
    if (escape_back(h)) return;
    // A Solve is let run longer, so that it comes to its end more often.
    const bool solving = std::any_of(seen_windows_.begin(), seen_windows_.end(), [&](const auto& k) {
        const auto t = titles_.find(k);
        return t != titles_.end() &&
               (t->second == "Exact Mean Values" || t->second == "Experiment with variables" ||
                t->second == "Distribution Characteristics");
    });
    if (working && h.working_ms() > (solving ? kStopSolveAfterMs : kStopAfterMs) && chance(0.7)) {
        key(h, chance(0.5) ? Key::Escape : ' ', "stop key");
        return;
    }
    const Window* top = top_window(tk_);
    if (top != nullptr)
        ++journal_.windows[std::to_string(top->x) + "," + std::to_string(top->y) + " " +
                           std::to_string(top->dx) + "x" + std::to_string(top->dy)];
    if (top != nullptr && (!top->back || chance(0.3))) {
        in_dialog(h, *top);
    } else {
        at_editor(h);
    }
}

void Monkey::after_event() {
    invariants_.check_event(app_.engine);
    if (chance(0.02)) invariants_.check(app_.net, app_.engine);
}

void Monkey::check_state() {
    // Without a loaded net the run is not used (File/New and a failed load leave the old run's
    // calendar behind until the next reset); its rules hold again from the next reset on. While an
    // analysis works (its progress strip is open) it owns the records: the reachability search
    // sets markings of its own and starts the run afresh when it ends.
    invariants_.between_events(app_.engine);
    if (app_.loadflag && tk_.progwin == 0) invariants_.check(app_.net, app_.engine);
    if (chance(0.05)) {
        check_round_trip(app_.net, app_.path);
        ++journal_.round_trips;
    }
}

bool Monkey::escape_back(MonkeyHost& h) {
    if (escaping_ == 0 && journal_.actions < next_escape_) return false;
    if (tk_.input.buttons == 0 && tk_.input.pending.empty() && stray_windows(tk_, app_.editor).empty()) {
        if (escaping_ > 0) ++journal_.escapes;
        escaping_ = 0;
        next_escape_ = journal_.actions + pick(20, 300);
        return false;
    }
    if (++escaping_ > kEscapesAllowed) {
        if (const char* shot = std::getenv("QUORLA_MONKEY_SHOT")) {
            std::vector<std::uint8_t> rgb;
            tk_.screen.to_rgb(rgb);
            std::ofstream f(shot, std::ios::binary);
            f << "P6\n" << Screen::width << " " << Screen::height << "\n255\n";
            f.write(reinterpret_cast<const char*>(rgb.data()), std::streamsize(rgb.size()));
        }
        const EditorState& e = app_.editor;
        throw Fault("a window stays open after " + std::to_string(kEscapesAllowed) +
                    " Esc presses:" + describe_windows(tk_) + "; buttons " +
                    std::to_string(tk_.input.buttons) + ", events pending " +
                    std::to_string(tk_.input.pending.size()) + ", the editor's windows " +
                    std::to_string(e.scopeflag) + " " + std::to_string(e.calflag) + " " +
                    std::to_string(e.queueflag) + " " + std::to_string(e.paramflag));
    }
    // The pointer leaves the menu bar and the tool bar, where the editor shows tooltips.
    h.move(pick(300, 600), pick(200, 400), 10);
    if (tk_.input.buttons != 0) {
        h.release(h.pointer_x(), h.pointer_y(), tk_.input.buttons & 1 ? 1 : 2, 50);
        h.pause(300);
        journal_.note("release (going back)");
    } else if (std::exchange(escape_asked_, false) && tk_.windows.order.size() > escape_depth_) {
        // The last Esc opened a window, a question such as whether to abandon edits: yes.
        key(h, Key::Enter, "Enter (going back)");
    } else if (const int r = pick(0, 99); escaping_ > 8 && r < 20) {
        // Esc alone may ask whether to abandon edits; Enter says yes.
        key(h, Key::Enter, "Enter (going back)");
    } else if (escaping_ > 8 && r < 35) {
        // The analysis dialogs end only through their Exit button.
        key(h, 'E', "Exit's hot letter (going back)");
    } else if (escaping_ > 8 && r < 50) {
        // The settings loops of the monitoring windows end on a click outside them.
        const Window* top = top_window(tk_);
        const bool corner_free = top == nullptr || !areaxy(630, 470, top->x, top->y, top->dx, top->dy);
        click(h, corner_free ? 630 : 8, corner_free ? 470 : 8);
    } else {
        key(h, Key::Escape, "Esc (going back)");
        escape_asked_ = true;
    }
    escape_depth_ = tk_.windows.order.size();
    return true;
}

void Monkey::observe() {
    // A window is counted once its title can be read: the program may ask for input between
    // opening a window and drawing its title, so one without a title is looked at again.
    std::vector<std::pair<int, std::string>> now;
    for (const int slot : tk_.windows.order) {
        const Window& w = tk_.windows.win[std::size_t(slot)];
        const std::pair<int, std::string> key{slot, std::to_string(w.x) + "," + std::to_string(w.y) + " " +
                                                        std::to_string(w.dx) + "x" + std::to_string(w.dy)};
        if (slot != 0 && std::find(seen_windows_.begin(), seen_windows_.end(), key) != seen_windows_.end()) {
            now.push_back(key);
        } else if (const std::string title = slot == 0 ? "" : title_bar_text(tk_.screen, w); !title.empty()) {
            ++journal_.reached["window " + title];
            titles_[key] = title;
            now.push_back(key);
        } else if (slot != 0 && open_submenu(w) != nullptr) {
            ++journal_.reached["submenu " + app_.menubar.titles[std::size_t(tk_.menu.pmen)]];
            now.push_back(key);
        }
    }
    seen_windows_ = std::move(now);
    const auto top = seen_windows_.empty() || seen_windows_.back().first != tk_.windows.order.back()
                         ? titles_.end()
                         : titles_.find(seen_windows_.back());
    top_title_ = top == titles_.end() ? "" : top->second;
    observe_solve();
    if (journal_.actions % 16 == 0) look_at_files();
}

void Monkey::look_at_files() {
    files_.look(journal_.reached, [&](const std::string& name) {
        std::string ext = lowcased(name.substr(name.rfind('.') + 1));
        // Both PCX rows write .pcx: the chosen row tells black and white from colour.
        if (ext == "pcx") ext += app_.shellstate.save_format == 11 ? " b&w" : " colour";
        return ext;
    });
}

void Monkey::observe_solve() {
    const AnalysisState& st = app_.analysis_state;
    const CurveStore& c = st.curves;
    std::string outline =
        std::to_string(int(st.lastsolve)) + (st.surface ? "s" : "c") + std::to_string(c.curvenr);
    for (int i = 1; i <= c.curvenr && i <= CurveStore::max_curves; ++i) {
        outline += ',';
        outline += std::to_string(c.curvepoints[std::size_t(i)]);
    }
    if (outline == solved_) return;
    solved_ = outline;
    if (c.curvenr == 0) return;
    if (st.lastsolve == SolveDialog::Distribution) ++journal_.reached["solve Distribution"];
    if (st.lastsolve == SolveDialog::Mean) ++journal_.reached["solve Mean Values bars"];
    if (st.lastsolve == SolveDialog::Experiment)
        ++journal_.reached[st.surface ? "solve Experiment 2 variables (3-D)" : "solve Experiment 1 variable"];
}

SubMenu* Monkey::open_submenu(const Window& w) {
    const int t = tk_.menu.pmen;
    if (w.y != 16 || t < 1 || t > app_.menubar.nmen() || w.x != 8 * menpos(app_.menubar, t) - 40)
        return nullptr;
    ShellState& s = app_.shellstate;
    SubMenu* subs[] = {&s.file_sub, &s.test_sub, &app_.solvemenu_state, &app_.viewmenu_state,
                       &app_.helpmenu_state};
    return t <= 5 ? subs[t - 1] : nullptr;
}

void Monkey::in_submenu(MonkeyHost& h, const Window& top, SubMenu& sub) {
    // A row chosen on purpose: clicked or taken with Enter; the last row of File quits, so seldom.
    int row = pick(1, sub.rows());
    // The Experiment row is open only for a model with a variable: it is taken more often.
    if (&sub == &app_.solvemenu_state && chance(0.3)) row = 3;
    const bool quits = &sub == &app_.shellstate.file_sub && sub.top + row == sub.n();
    if (quits && !chance(0.1)) row = pick(1, sub.rows() - 1);
    const std::string& chosen = sub.entries[std::size_t(sub.top + row - 1)];
    const bool usable =
        sub.active[std::size_t(sub.top + row - 1)] && !chosen.empty() && (unsigned char)chosen[0] != 196;
    if (usable)
        ++journal_.reached["menu " + app_.menubar.titles[std::size_t(tk_.menu.pmen)] + "/" +
                           menu_row_name(chosen)];
    click(h, top.x + pick(10, 8 * sub.wchars + 10), top.y + 13 * row + pick(1, 10));
}

bool Monkey::on_purpose(MonkeyHost& h, const Window& top) {
    // The Solve button of the analysis dialogs: a run that comes to its end draws the results.
    const std::pair<const char*, int> solve_rows[] = {{"Distribution Characteristics", 240},
                                                      {"Exact Mean Values", 235},
                                                      {"Experiment with variables", 269}};
    // A sum measure is refused unless the probe is model time: the radio button "time".
    const std::pair<const char*, int> probe_rows[] = {{"Exact Mean Values", 191},
                                                      {"Experiment with variables", 231}};
    for (const auto& [title, row] : probe_rows)
        if (top_title_ == title && chance(0.15)) {
            click(h, top.x + pick(362, 370), top.y + row + pick(2, 9));
            return true;
        }
    for (const auto& [title, row] : solve_rows)
        if (top_title_ == title && chance(0.4)) {
            click(h, top.x + pick(260, 318), top.y + row + pick(3, 17));
            return true;
        }
    // The file dialogs: a click in the file list often takes the ".." row, and the run may write in
    // its own folder only; out of it, the dialog is mostly left.
    const bool file_dialog = top_title_ == "Save/Export Model" || top_title_ == "Open Model";
    const bool at_home = app_.path.rfind(app_.basedir, 0) == 0;
    if (file_dialog && !at_home && chance(0.8)) {
        key(h, Key::Escape, "Esc (out of the run's folder)");
        return true;
    }
    // A format of the Save/Export dialog, then Ok: the format box's list waits for a click of its
    // own, which the next action gives.
    if (top_title_ == "Save/Export Model" && at_home && (format_chosen_ || chance(0.8))) {
        if (!std::exchange(format_chosen_, false) && chance(0.6))
            click(h, top.x + 124, top.y + 209);
        else
            click(h, top.x + pick(155, 225), top.y + pick(69, 84));
        return true;
    }
    // The list of the Save/Export dialog's format box, open over the dialog: one of its 12 rows.
    const auto& seen = seen_windows_;
    if (top_title_.empty() && !seen.empty() && seen.back().first != tk_.windows.order.back() &&
        titles_[seen.back()] == "Save/Export Model" && chance(0.7)) {
        click(h, top.x + pick(5, 90), top.y + 8 + 13 * pick(0, 11));
        format_chosen_ = true;
        return true;
    }
    // The capacity of a place or a delay parameter of a transition: "x" or "y" alone binds it to an
    // experiment variable, which a second variable of the Experiment needs.
    if ((top_title_ == "Place" || top_title_ == "Trans") && chance(0.15)) {
        const int y = top_title_ == "Place" ? 60 : 85 + 25 * pick(0, 1);
        click(h, top.x + pick(12, 60), top.y + y + pick(2, 8));
        key(h, Key::End, "navigation key");
        for (int i = 0; i < 8; ++i) key(h, Key::Backspace, "navigation key");
        key(h, chance(0.7) ? 'y' : 'x', "key");
        key(h, Key::Enter, "Enter");
        return true;
    }
    return false;
}

void Monkey::in_dialog(MonkeyHost& h, const Window& top) {
    if (SubMenu* sub = open_submenu(top); sub != nullptr && chance(0.4)) {
        in_submenu(h, top, *sub);
        return;
    }
    if (on_purpose(h, top)) return;
    const int r = pick(0, 99);
    if (r < 38) {
        click_in(h, top);
    } else if (r < 46) {
        click_in(h, top);
        type_text(h);
    } else if (r < 58) {
        random_key(h);
    } else if (r < 64) {
        key(h, Key::Enter, "Enter");
    } else if (r < 69) {
        key(h, Key::Escape, "Esc");
    } else if (r < 75) {
        const int keys[] = {Key::Up,       Key::Down,    Key::Left,     Key::Right,     Key::PgUp, Key::PgDn,
                            Key::Home,     Key::End,     Key::Tab,      Key::Backspace, Key::Del,  Key::Ins,
                            Key::CtrlHome, Key::CtrlEnd, Key::CtrlPgUp, Key::CtrlPgDn};
        key(h, keys[pick(0, 15)], "navigation key");
    } else if (r < 81) {
        double_click(h, pick(top.x, top.x + top.dx), pick(top.y, top.y + top.dy));
    } else if (r < 86) {
        drag(h, pick(top.x, top.x + top.dx), pick(top.y, top.y + top.dy), pick(top.x, top.x + top.dx),
             pick(top.y, top.y + top.dy));
    } else if (r < 89) {
        click(h, pick(top.x, top.x + top.dx), pick(top.y, top.y + top.dy), 2);
    } else if (r < 95) {
        click(h, pick(0, Screen::max_x), pick(0, Screen::max_y));
    } else {
        at_editor(h);
    }
}

void Monkey::at_editor(MonkeyHost& h) {
    const View& v = app_.view;
    const int r = pick(0, 999);
    int x = 0, y = 0, x2 = 0, y2 = 0;
    if (r < 110) {
        const int title = pick(1, app_.menubar.nmen());
        click(h, (title - 1) * 56 + pick(4, 50), pick(2, 13));
    } else if (r < 200) {
        random_key(h);
    } else if (r < 240) {
        key(h, chance(0.5) ? Key::F10 : Key::Escape, "to the menu bar");
    } else if (r < 340) {
        const int buttons[] = {17, 47, 77, 107, 137, 167, 227, 257, 287, 364, 384, 404, 424, 444};
        click(h, pick(2, 27), buttons[pick(0, 13)] + pick(2, 15));
    } else if (r < 560) {
        net_point(x, y);
        click(h, x, y);
    } else if (r < 660) {
        net_point(x, y);
        net_point(x2, y2);
        drag(h, x, y, x2, y2);
    } else if (r < 710) {
        net_point(x, y);
        double_click(h, x, y);
    } else if (r < 800) {
        static constexpr std::string_view keys = "eptamcrvslf+-123467890";
        key(h, keys[std::size_t(pick(0, int(keys.size()) - 1))], "editor key");
    } else if (r < 850) {
        const int keys[] = {Key::Del, Key::Left, Key::Right, Key::Up, Key::Down,
                            Key::F1,  Key::F2,   Key::F4,    18};
        key(h, keys[pick(0, 8)], "editor key");
    } else if (r < 880) {
        // The sliders and the zoom buttons beside the net area.
        if (chance(0.5))
            drag(h, v.xpix2 + 10, pick(v.ypix1, v.ypix2), v.xpix2 + 10, pick(v.ypix1, v.ypix2));
        else
            click(h, pick(v.xpix1, v.xpix2 + 22), pick(v.ypix2 + 1, v.ypix2 + 21));
    } else if (r < 960) {
        click(h, pick(0, Screen::max_x), pick(0, Screen::max_y), chance(0.8) ? 1 : 2);
    } else if (r < 990) {
        const int keys[] = {Key::AltP, Key::AltC, Key::AltH, Key::CtrlP, Key::F7, alt_letter(pick(0, 25))};
        key(h, keys[pick(0, 5)], "hot key");
    } else if (r < 998) {
        key(h, Key::CtrlS, "screen saver");
    } else {
        h.close_window(pick(50, 400));
        h.pause(pick(50, 500));
        journal_.note("window close button");
    }
}

void Monkey::net_point(int& x, int& y) {
    const View& v = app_.view;
    const Net& n = app_.net;
    const int r = pick(0, 9);
    auto centre = [&](int cx, int cy) {
        x = v.xpix1 + int((cx - v.dfx - 0.5) * v.fxpix) + pick(-3, 3);
        y = v.ypix1 + int((cy - v.dfy - 0.5) * v.fypix) + pick(-3, 3);
    };
    if (r < 3 && n.npla() > 0) {
        const pla& p = n.pla[std::size_t(pick(1, int(n.npla())))];
        centre(p.x, p.y);
    } else if (r < 6 && n.ntra() > 0) {
        const tra& t = n.tra[std::size_t(pick(1, int(n.ntra())))];
        centre(t.x, t.y);
    } else if (r < 7 && n.ntxt() > 0) {
        const txt& t = n.txt[std::size_t(pick(1, int(n.ntxt())))];
        centre(t.x, t.y);
    } else {
        x = pick(v.xpix1, v.xpix2), y = pick(v.ypix1, v.ypix2);
    }
}

void Monkey::click_in(MonkeyHost& h, const Window& w) {
    // Buttons sit along the bottom of most dialogs: that part is picked more often.
    int y = chance(0.3) ? pick(w.y + w.dy * 3 / 4, w.y + w.dy) : pick(w.y, w.y + w.dy);
    // The last row of the File submenu quits; sessions that last find more.
    const bool file_menu = open_submenu(w) == &app_.shellstate.file_sub;
    if (file_menu && y > w.y + w.dy - 22 && !chance(0.1)) y = pick(w.y, w.y + w.dy - 22);
    click(h, pick(w.x, w.x + w.dx), y);
}

void Monkey::click(MonkeyHost& h, int x, int y, int button) {
    h.press(x, y, button, pick(5, 80));
    h.release(x, y, button, pick(20, 150));
    h.pause(pick(30, 900));
    journal_.note((button == 2 ? "right click " : "click ") + std::to_string(x) + "," + std::to_string(y));
}

void Monkey::double_click(MonkeyHost& h, int x, int y) {
    h.press(x, y, 1, pick(5, 80));
    h.release(x, y, 1, pick(10, 60));
    h.press(x, y, 1, pick(10, 60));
    h.release(x, y, 1, pick(10, 60));
    h.pause(pick(300, 900));
    journal_.note("double click " + std::to_string(x) + "," + std::to_string(y));
}

void Monkey::drag(MonkeyHost& h, int x1, int y1, int x2, int y2) {
    h.press(x1, y1, 1, pick(5, 80));
    const int moves = pick(1, 6);
    for (int i = 1; i <= moves; ++i)
        h.move(x1 + (x2 - x1) * i / moves, y1 + (y2 - y1) * i / moves, pick(20, 120));
    h.release(x2, y2, 1, pick(20, 300));
    h.pause(pick(50, 900));
    journal_.note("drag " + std::to_string(x1) + "," + std::to_string(y1) + " to " + std::to_string(x2) +
                  "," + std::to_string(y2));
}

void Monkey::key(MonkeyHost& h, int code, const std::string& what) {
    h.key(code, pick(5, 80));
    h.pause(pick(30, 900));
    journal_.note(what + " " + std::to_string(code));
}

void Monkey::type_text(MonkeyHost& h) {
    std::string text;
    const int n = pick(1, 7);
    const std::string_view chars = kTextChars;
    if (chance(0.2)) {
        // A field that reads "x" or "y" alone binds the value to an experiment variable.
        text = chance(0.5) ? "y" : "x";
    } else {
        for (int i = 0; i < n; ++i) text += chars[std::size_t(pick(0, int(chars.size()) - 1))];
    }
    for (const char ch : text) h.key((unsigned char)ch, pick(20, 120));
    const bool enter = chance(0.6);
    if (enter) h.key(Key::Enter, pick(20, 200));
    h.pause(pick(50, 900));
    journal_.note("typed \"" + text + "\"" + (enter ? " Enter" : ""));
}

void Monkey::random_key(MonkeyHost& h) {
    const int r = pick(0, 99);
    int code = 0;
    if (r < 60) {
        // Letters are the hot letters of menus and buttons; Q quits, so it comes seldom.
        do code = pick(0, 1) ? pick('A', 'Z') : pick('a', 'z');
        while ((code == 'Q' || code == 'q') && !chance(0.05));
    } else if (r < 80) {
        code = pick('0', '9');
    } else if (r < 90) {
        static constexpr std::string_view punct = " .,-+*/()=<>#";
        code = punct[std::size_t(pick(0, int(punct.size()) - 1))];
    } else {
        code = -pick(59, 68);  // F1..F10
    }
    key(h, code, "key");
}

}  // namespace quorla::monkey
