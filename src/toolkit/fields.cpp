#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/numtext.h"
#include "base/text.h"
#include "toolkit/controls.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

constexpr double cursor_on_s = 0.7;
constexpr double cursor_off_s = 0.3;

void cut_at_blank(std::string& s) {
    const auto b = s.find(' ');
    if (b != std::string::npos) s.resize(b);
}

/// One edit of a field: its place, colours, cursor and blink stopwatch.
struct Edit {
    Toolkit& tk;
    int x, y, wchars;
    FieldColours col;
    std::string& s;
    int c = 1;  // the position before which typing inserts, from 1
    bool fresh = true;
    std::int64_t watch = 0;

    bool in_box() const { return areaw(tk, x - 3, y - 4, 8 * wchars + 3, 15); }
    void cursor(std::uint8_t colour) {
        tk.screen.set_color(colour);
        const int cx = x + 8 * (c - 1) - 1;
        tk.screen.line(cx, y - 2, cx, y + 9);
    }
    /// While waiting (waiting set) the cursor is on for 0.7 s and off for 0.3 s; after an event it is erased.
    void blink(bool waiting) {
        bool& shown = tk.dialog.cursorshown;
        if (!shown && showtime(tk, watch) > cursor_off_s) {
            cursor(col.cursor);
            shown = true;
            watch = -ticks(tk);
        }
        if ((shown && showtime(tk, watch) > cursor_on_s) == waiting) {
            cursor(col.bg);
            shown = false;
            watch = -ticks(tk);
        }
    }
    /// The part of the text that fits in the box; a longer text keeps its hidden tail.
    std::string_view shown() const {
        return std::string_view(s).substr(0, static_cast<std::size_t>(std::max(wchars, 0)));
    }
    void redraw_from(int from) {
        boxcol(tk, x + 8 * (from - 1), y - 3, std::max(8 * (wchars + 1 - from) - 1, 0), 13, col.bg);
        if (from <= std::min(static_cast<int>(s.size()), wchars))
            outstr(tk, x + 8 * (from - 1), y + 1, shown().substr(static_cast<std::size_t>(from - 1)), col.fg,
                   no_bar);
    }
    void draw_all() {
        tk.screen.set_fill_style(FillPattern::Solid, col.bg);
        tk.screen.bar(x - 2, y - 3, x + 8 * wchars, y + 10);
        tk.screen.set_color(tk.colours.cframe);
        tk.screen.rectangle(x - 3, y - 4, x + 8 * wchars + 1, y + 11);
        outstr(tk, x, y + 1, shown(), col.fg, no_bar);
    }
    void type(char ch) {
        if (fresh) {
            s.clear();
            c = 1;
            redraw_from(1);
        }
        if (static_cast<int>(s.size()) >= wchars) return;
        s.insert(std::min(static_cast<std::size_t>(c - 1), s.size()), 1, ch);
        redraw_from(c);
        if (c <= wchars) ++c;
    }
    /// Handles one event; false when the editing ends.
    bool handle(int k) {
        const int len = static_cast<int>(s.size());
        if (k == Key::LeftPress && in_box()) {
            const int mx = tk.input.mouse_clicked_x - current_window(tk).x;
            c = std::clamp((mx - x + 13) / 8, 1, len + 1);
        } else if (k == Key::Backspace && c > 1) {
            s.erase(static_cast<std::size_t>(c - 2), 1);
            --c;
            redraw_from(c);
        } else if (k == Key::Del && c <= len) {
            s.erase(static_cast<std::size_t>(c - 1), 1);
            redraw_from(c);
        } else if (k == Key::Left) {
            if (c > 1) --c;
        } else if (k == Key::Right) {
            if (c <= wchars && c <= len) ++c;
        } else if (k == Key::Home) {
            c = 1;
        } else if (k == Key::End) {
            c = std::min(len + 1, wchars + 1);
        } else if (k >= 32 && k <= 126) {
            type(static_cast<char>(k));
        } else if (k == Key::Escape) {
            tk.dialog.esc = true;
        }
        if (k < Key::BothHeld || k > 0) fresh = false;
        return !(k == Key::Enter || k == Key::Escape || (k == Key::LeftPress && !in_box()));
    }
};

}  // namespace

FieldColours input_colours(const Toolkit& tk) {
    return {tk.colours.cinp, tk.colours.cinpcur, tk.colours.csinp};
}

bool input(Toolkit& tk, int x, int y, std::string& s, int wchars, FieldColours colours, bool keepblanks) {
    Edit e{tk, x, y, wchars, colours, s};
    // Editing starts with a press on the field. The last click point alone is not enough: a key that
    // wakes the dialog later would start an edit that swallows it.
    if (!tk.dialog.first && !(tk.input.key == Key::LeftPress && e.in_box())) return false;
    tk.dialog.esc = false;
    e.draw_all();  // the text as it stands: a field that only shows a name changes nothing
    if (tk.dialog.first) return false;
    e.watch = -ticks(tk);
    for (;;) {
        mouse_cursor(tk, true);
        for (;;) {
            e.blink(true);
            if (pressed(tk)) break;
        }
        e.blink(false);
        mouse_cursor(tk, false);
        if (!e.handle(tk.input.key)) break;
    }
    if (!keepblanks) cut_at_blank(s);
    mouse_cursor(tk, true);
    tk.dialog.act = Act::Edited;
    return true;
}

namespace {
/// The number in a field's text, when the whole text (blanks aside) is one finite number.
std::optional<double> parse_number(const std::string& text) {
    const std::string t = trimmed(text);
    if (t.empty()) return std::nullopt;
    double v = 0;
    const char* b = t.data();
    const char* e = t.data() + t.size();
    const auto r = std::from_chars(b + (*b == '+' ? 1 : 0), e, v);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

bool number_field(Toolkit& tk, int x, int y, double& value, int wchars, int digits, double min, double max) {
    std::string text = xstr(value, wchars, digits);
    const std::string before = text;
    // Only looked at: the value keeps the digits that the field cannot show.
    if (!input(tk, x, y, text, wchars, input_colours(tk), false) || text == before) return false;
    const std::optional<double> v = parse_number(text);
    const bool accepted = v && *v >= min && *v <= max;
    if (accepted && *v != value) {
        value = *v;
        return true;
    }
    if (!accepted) {
        // Refused: the stored value stays and is shown again.
        const FieldColours c = input_colours(tk);
        std::string stored = xstr(value, wchars, digits);
        Edit{tk, x, y, wchars, c, stored}.draw_all();
    }
    return false;
}

bool whole_number_field(Toolkit& tk, int x, int y, std::int64_t& value, int wchars, int digits, double min,
                        double max) {
    max = std::min(max, 0x1.fffffffffffffp62);  // the largest double below 2^63
    std::string text = xstr(double(value), wchars, digits);
    const std::string before = text;
    if (!input(tk, x, y, text, wchars, input_colours(tk), false) || text == before) return false;
    const std::optional<double> v = parse_number(text);
    const double whole = v ? round_even(*v) : 0;
    const bool accepted = v && *v >= min && *v <= max && whole >= min && whole <= max;
    const bool changed = accepted && std::int64_t(whole) != value;
    if (changed) value = std::int64_t(whole);
    // The field shows what is stored: a refused text, or the fraction of a typed one, goes.
    std::string shown = xstr(double(value), wchars, digits);
    Edit{tk, x, y, wchars, input_colours(tk), shown}.draw_all();
    return changed;
}

std::string apply_name_rule(std::string name, const FileNameRule& rule) {
    name = trimmed(name);
    if (name.empty()) name = rule.fallback;
    if (!rule.forced_ext.empty() && !ends_with_nocase(name, rule.forced_ext)) {
        // A name that ends in the extension already is kept whole, points and all.
        const auto p = extension_point(name);
        if (p != std::string::npos) name.resize(p);
        name += rule.forced_ext;
    } else if (!rule.default_ext.empty() && extension_point(name) == std::string::npos) {
        name += rule.default_ext;
    }
    return name;
}

void file_name_field(Toolkit& tk, int x, int y, std::string& name, const FileNameRule& rule) {
    if (input(tk, x, y, name, rule.wchars, input_colours(tk), true)) {
        name = apply_name_rule(name, rule);
        Edit{tk, x, y, rule.wchars, input_colours(tk), name}.draw_all();
    }
}

}  // namespace quorla
