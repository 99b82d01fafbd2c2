#include "toolkit/editor_session.h"

#include <algorithm>
#include <cmath>

#include "base/numtext.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/exit.h"
#include "toolkit/lists.h"
#include "toolkit/poll.h"
#include "toolkit/printer.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

// Window-relative geometry; rows is the number of visible lines.
constexpr int window_w = 520;
constexpr int text_left = 10, text_top = 22, text_right = 490;
constexpr int char_w = 6, row_h = 10;
constexpr int button_w = 60, button_h = 20;
constexpr int print_x = 271, save_x = 330, find_x = 389, exit_x = 448;
constexpr int act_print = 112, act_save = 115, act_find = 102, act_exit = 101;
constexpr int ctrl_b = 2, ctrl_c = 3, ctrl_f = 6, ctrl_h = 8, ctrl_k = 11, ctrl_v = 22, ctrl_y = 25;

void small_font(Toolkit& tk) { tk.screen.set_text_style(Font::Small, TextDirection::Horizontal, 0); }
void default_font(Toolkit& tk) { tk.screen.set_text_style(Font::Default, TextDirection::Horizontal, 0); }

const std::vector<std::string>& frame_kinds() {
    static const std::vector<std::string> kinds{"none",        "solid",       "dotted",
                                                "center",      "dashed",      "bold solid",
                                                "bold dotted", "bold center", "bold dashed"};
    return kinds;
}

}  // namespace

EditorSession::EditorSession(Toolkit& tk, const EditRequest& req, TextBuffer& text, EditResult& res,
                             std::string* model_filename, TextElementValues* element)
    : tk_(tk),
      req_(req),
      text_(text),
      res_(res),
      model_filename_(model_filename),
      element_(element),
      text_mode_(req.title == "Text"),
      name_(req.name) {}

void EditorSession::open_window() {
    if (!text_mode_) {
        activewindow(tk_, 0);
        savewindow(tk_, req_.x, req_.y, window_w, req_.rows * row_h + 60, true);
    }
    default_font(tk_);
    winframe(tk_, req_.title, 3);
    framedn(tk_, 4, status_y(), 504, 20);
    small_font(tk_);
    outstr(tk_, 200, (req_.rows / 2) * row_h + 20, "loading ...", tk_.colours.cscomand, no_bar);
}

void EditorSession::draw_labels() {
    small_font(tk_);
    const int y = status_y() + 4, wider = status_wider_;
    outstr(tk_, 14, y, "line", tk_.colours.cedge2, no_bar);
    outstr(tk_, 74 + wider, y, "col ", tk_.colours.cedge2, no_bar);
    boxdn(tk_, 38, status_y() + 5, 26 + wider, 11);
    boxdn(tk_, 90 + wider, status_y() + 5, 26, 11);
}

void EditorSession::position_at(int line) {
    const int count = text_.count(), rows = req_.rows;
    line = std::clamp(line, 1, std::max(count, 1));
    if (count > rows) {
        if (line - 1 <= count - rows) {
            top_ = line - 1;
            row_ = 1;
        } else {
            top_ = count - rows;
            row_ = line - top_;
        }
    } else {
        top_ = 0;
        row_ = line;
    }
}

void EditorSession::draw_text_area() {
    small_font(tk_);
    boxcol(tk_, text_left, text_top, text_right - text_left, req_.rows * row_h + 5, tk_.colours.cwindow);
    const int shown = std::min(req_.rows, text_.count() - top_);
    for (int k = 1; k <= shown; ++k) {
        const std::string& l = text_.lines[static_cast<std::size_t>(top_ + k - 1)];
        const int n = std::min(static_cast<int>(l.size()), editor_columns);
        for (int i = 1; i <= n; ++i) {
            const TextPos p{top_ + k, i};
            const std::size_t off = text_.offset(p);
            if (off >= text_.offset(block_.begin) && off < text_.offset(block_.end)) {
                tk_.screen.set_fill_style(FillPattern::Solid, tk_.colours.csheader);
                tk_.screen.bar(char_w * i + 4, row_h * k + 15, char_w * i + 9, row_h * k + 23);
            }
            outstr(tk_, char_w * i + 4, row_h * k + 12,
                   std::string_view(&l[static_cast<std::size_t>(i - 1)], 1), tk_.colours.cframe, no_bar);
        }
    }
    redraw_ = false;
}

void EditorSession::draw_status() {
    small_font(tk_);
    const int y = status_y() + 4;
    // A text of more than 9999 lines widens the line number's box, and what follows it moves right by
    // as much: every digit stays inside the box, and none is left behind when the number gets shorter.
    const int digits = static_cast<int>(std::to_string(std::max(text_.count(), line())).size());
    const int wider = std::max(digits - 4, 0) * char_w;
    if (wider != status_wider_) {
        status_wider_ = wider;
        boxcol(tk_, 6, status_y() + 2, 261, 16, tk_.colours.cwindow);
        draw_labels();
    }
    if (wider == 0) {
        outint(tk_, 40, y, line(), 3, tk_.colours.cscomand, tk_.colours.cwindow);
    } else {
        boxcol(tk_, 40, y + 3, 23 + wider, 8, tk_.colours.cwindow);
        outstr(tk_, 40, y, intstr(line(), digits), tk_.colours.cscomand, no_bar);
    }
    outint(tk_, 94 + wider, y, col_, 2, tk_.colours.cscomand, tk_.colours.cwindow);
    outstr(tk_, 130 + wider, y, modified_ ? "*" : " ", tk_.colours.cscomand, tk_.colours.cwindow);
}

void EditorSession::draw_cursor(bool on) {
    small_font(tk_);
    {
        // Behind column 80 the cursor reaches the slider: it is cut at the gap before it, so that
        // neither drawing nor erasing it marks the slider's edge.
        DrawStateGuard guard(tk_.screen);
        const Viewport v = tk_.screen.viewport();
        tk_.screen.set_viewport(v.x1, v.y1, std::min(v.x2, v.x1 + text_right + 2), v.y2, true);
        outstr(tk_, char_w * col_ + 4, row_h * row_ + 14, "_",
               on ? tk_.colours.cscomand : tk_.colours.cwindow, no_bar);
    }
    if (!on && line() <= text_.count()) {
        // The erased underscore may have crossed the character above it: that one is drawn again.
        const std::string& l = text_.lines[static_cast<std::size_t>(line() - 1)];
        if (col_ <= static_cast<int>(l.size()) && col_ <= editor_columns)
            outstr(tk_, char_w * col_ + 4, row_h * row_ + 12,
                   std::string_view(&l[static_cast<std::size_t>(col_ - 1)], 1), tk_.colours.cframe, no_bar);
    }
}

void EditorSession::buttons() {
    default_font(tk_);
    const int y = status_y();
    buttonact(tk_, print_x, y, button_w, button_h, "print");
    buttonact(tk_, save_x, y, button_w, button_h, "save");
    buttonact(tk_, find_x, y, button_w, button_h, "find");
    buttonact(tk_, exit_x, y, button_w, button_h, "exit");
}

bool EditorSession::text_mode_pass() {
    const int y = req_.rows * row_h + 32;
    small_font(tk_);
    outstr(tk_, 450, y, "size", tk_.colours.cedge2, no_bar);
    outstr(tk_, 298, y, "frame", tk_.colours.cedge2, no_bar);
    default_font(tk_);
    double size = element_ ? element_->size : 1;
    // A refused size keeps the stored one, so a stored size below 1 never locks the dialog.
    tk_.dialog.act = 0;
    if (number_field(tk_, 480, y + 3, size, 3, 3, 1, 255) && size != std::trunc(size)) {
        // The size is a whole number: the field shows the one kept, not the fraction typed.
        size = std::trunc(size);
        const bool first = tk_.dialog.first;
        tk_.dialog.first = true;  // a field's first pass only draws it
        (void)number_field(tk_, 480, y + 3, size, 3, 3, 1, 255);
        tk_.dialog.first = first;
    }
    // The Enter that ends the size is the field's: it breaks no line of the text.
    if (tk_.dialog.act == Act::Edited && tk_.input.key == Key::Enter) tk_.input.key = Key::Consumed;
    ListState kinds{frame_kinds(), 1, 0};
    if (element_) kinds.sel = std::clamp(element_->frame, 1, 9);
    selectbox(tk_, 336, y + 3, kinds, 11, -4, 13);
    if (element_) {
        element_->size = static_cast<int>(size);
        element_->frame = kinds.top + kinds.sel;
    }
    if (first_) return false;
    // A mouse event outside the window ends the editing; keys keep it going, wherever the mouse
    // was last pressed (a keyboard user started it with Enter at the pointer).
    const Window& top = tk_.windows.win[static_cast<std::size_t>(nwin(tk_))];
    const int k = tk_.input.key;
    const bool mouse = k <= Key::LeftPress && k >= Key::Released;
    return (mouse && !area(tk_, top.x, top.y, top.dx, top.dy)) || k == Key::Escape;
}

void EditorSession::ctrl_k_prefix() {
    int& k = tk_.input.key;
    if (k != ctrl_k) return;
    dialog_wait(tk_);
    if (k == ctrl_h || k == 'h' || k == 'H')
        k = Key::AltH;
    else if ((k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z'))
        k &= 31;
}

void EditorSession::clamp_cursor() {
    row_ = std::clamp(row_, 1, req_.rows);
    col_ = std::clamp(col_, 1, editor_columns + 1);
    top_ = std::clamp(top_, 0, std::max(text_.count() - 1, 0));
}

void EditorSession::run() {
    open_window();
    draw_labels();
    position_at(req_.line);
    col_ = std::clamp(req_.col, 1, editor_columns);
    // In a text's property window the press that started the dialog acts as a later one would:
    // on the size field, the frame selector or the text, once the first pass has drawn them.
    const Window& top = tk_.windows.win[static_cast<std::size_t>(nwin(tk_))];
    bool opening_press =
        text_mode_ && tk_.input.key == Key::LeftPress && area(tk_, top.x, top.y, top.dx, top.dy);
    tk_.input.key = Key::None;
    tk_.dialog.act = Key::None;
    tk_.dialog.first = true;
    if (text_mode_ && req_.draw_only) {
        // The first pass of the caller's property window: the text is shown, the caller goes on.
        (void)one_pass();
        draw_cursor(false);
        finish();
        return;
    }
    // The window's close button asks, as Exit does, before changed text is lost; declined, the
    // editing goes on and the program does not end.
    const std::function<void()> program_close = tk_.on_close;
    tk_.on_close = [this, &program_close] {
        if (!exit_requested()) return;
        if (program_close)
            program_close();
        else
            bye(tk_);
    };
    struct Restore {
        Toolkit& tk;
        const std::function<void()>& close;
        ~Restore() { tk.on_close = close; }
    } restore{tk_, program_close};
    while (one_pass()) {
        mouse_cursor(tk_, true);
        first_ = false;
        tk_.dialog.first = false;
        if (opening_press)
            tk_.input.key = Key::LeftPress;
        else
            dialog_wait(tk_);
        opening_press = false;
        mouse_cursor(tk_, false);
        draw_cursor(false);
    }
    finish();
}

bool EditorSession::one_pass() {
    // The second press of a double click reaches the editor as Enter; here it is the press it was,
    // so a double click on the text places the cursor and splits no line.
    if (tk_.input.key == Key::Enter && tk_.input.double_click) tk_.input.key = Key::LeftPress;
    if (text_mode_) {
        if (text_mode_pass()) return false;
    } else {
        buttons();
    }
    ctrl_k_prefix();
    handle_key(tk_.input.key);
    if (done_) return false;
    clamp_cursor();
    if (slider_fresh_) tk_.dialog.first = true;  // the bar appears: drawn whole
    if (slider(tk_, 493, text_top, 15, req_.rows * row_h + 6, top_, req_.rows, text_.count(), 3))
        redraw_ = true;
    slider_fresh_ = false;
    if (redraw_) draw_text_area();
    draw_status();
    draw_cursor(true);
    return true;
}

void EditorSession::finish() {
    if (text_mode_) {
        for (const std::string& l : text_.lines) res_.text += l + '\r';
        if (res_.text.size() > 255) res_.text.resize(255);
        res_.line_count = text_.count();
    } else {
        restorewindow(tk_);
    }
    default_font(tk_);
    res_.line = line();
    res_.col = col_;
    res_.top = top_;
}

void EditorSession::handle_key(int k) {
    const int act = tk_.dialog.act;
    if (k == Key::LeftPress) click_to_cursor();
    block_key(k);
    if (req_.editable) edit_key(k);
    move_key(k);
    command(act, k);
}

void EditorSession::click_to_cursor() {
    const int mx = tk_.input.mousex, my = tk_.input.mousey;
    if (mx <= 6 || mx >= 486 || my <= 20 || my >= req_.rows * row_h + 20) return;
    col_ = std::max((mx - 1) / char_w, 1);
    const int r = std::max((my - 16) / row_h, 1);
    if (top_ + r <= text_.count()) row_ = r;
}

void EditorSession::block_key(int k) {
    if (k == ctrl_b) {
        block_.begin = {line(), col_};
        redraw_ = true;
    } else if (k == ctrl_k) {
        block_.end = {line(), col_};
        redraw_ = true;
    } else if (k == Key::AltH) {
        block_.end = block_.begin;
        redraw_ = true;
    } else if ((k == ctrl_c || k == ctrl_v) && req_.editable) {
        block_command(k == ctrl_v);
    }
}

/// The buttons' commands and their keys; a button's code is cleared once its command ran.
void EditorSession::command(int act, int k) {
    // A text element's comment is edited in memory: in its window there is no button, and no key
    // saves a file.
    const bool buttons = !text_mode_;
    if ((buttons && act == act_exit) || k == Key::Escape) {
        tk_.dialog.act = 0;
        if (exit_requested()) done_ = true;
    } else if (buttons && act == act_print) {
        tk_.dialog.act = 0;
        print();
    } else if (buttons && ((req_.editable && act == act_save) || k == Key::F2)) {
        tk_.dialog.act = 0;
        save_as();
    } else if ((buttons && act == act_find) || k == ctrl_f || k == Key::F7) {
        tk_.dialog.act = 0;
        find();
    }
}

void EditorSession::edit_key(int k) {
    const TextPos p{line(), col_};
    if (k >= 32 && k <= 254 && k != 127) {
        if (text_.insert_char(p, static_cast<char>(k))) {
            ++col_;
            modify();
        }
    } else if (k == Key::Backspace) {
        if (col_ == 1 && line() < 2) return;
        if (line() > text_.count()) return;
        const TextPos q = text_.backspace(p);
        if (q.line < p.line) {
            if (row_ == 1 || (top_ > 0 && text_.count() - top_ < req_.rows))
                --top_;
            else
                --row_;
        }
        col_ = q.col;
        modify();
    } else if (k == Key::Enter) {
        text_.split(p);
        if (text_.count() == req_.rows + 1) slider_fresh_ = true;
        col_ = 1;
        if (row_ < req_.rows)
            ++row_;
        else
            ++top_;
        modify();
    } else if (k == ctrl_y) {
        const int target = line() > text_.count() ? text_.count() : line();
        if (!text_.delete_line(target)) return;
        if (top_ > 0 && text_.count() - req_.rows < top_) --top_;
        modify();
    } else if (k == Key::Del) {
        if (text_.delete_char(p)) modify();
    }
}

void EditorSession::move_key(int k) {
    const int count = text_.count(), rows = req_.rows;
    const auto line_len = [&](int l) {
        return l >= 1 && l <= count ? static_cast<int>(text_.lines[static_cast<std::size_t>(l - 1)].size())
                                    : 0;
    };
    const auto scroll = [&] { redraw_ = true; };
    // clang-format off
    switch (k) {
        case Key::Left:
            if (col_ > 1) --col_;
            else if (row_ > 1) { col_ = editor_columns; --row_; }
            break;
        case Key::Right:
            if (col_ < editor_columns) ++col_;
            else if (row_ < rows && line() < count) { col_ = 1; ++row_; }
            break;
        case Key::Up:
            if (row_ > 1) --row_;
            else if (top_ > 0) { --top_; scroll(); }
            break;
        case Key::Down:
            if (line() < count) {
                if (row_ < rows) ++row_;
                else if (top_ < count - rows) { ++top_; scroll(); }
            }
            break;
        case Key::PgUp:
            if (count > rows && top_ > 0) { top_ = std::max(0, top_ - rows); scroll(); }
            else row_ = 1;
            break;
        case Key::PgDn:
            if (count <= rows || top_ >= count - rows) row_ = std::max(count - top_, 1);
            else {
                if (top_ > count - 2 * rows) { top_ = count - rows; row_ = rows; }
                else top_ += rows;
                scroll();
            }
            break;
        case Key::Home: col_ = 1; break;
        case Key::End: col_ = std::min(line_len(line()) + 1, editor_columns); break;
        case Key::CtrlHome: row_ = 1; break;
        case Key::CtrlEnd: row_ = std::max(std::min(count, rows), 1); break;
        case Key::CtrlPgUp:
            if (count > rows && top_ > 0) { top_ = 0; scroll(); }
            row_ = 1;
            col_ = 1;
            break;
        case Key::CtrlPgDn:
            if (count > rows && top_ < count - rows) { top_ = count - rows; row_ = rows; scroll(); }
            else row_ = std::max(count - top_, 1);
            col_ = std::min(line_len(line()) + 1, editor_columns);
            break;
        default: break;
    }
    // clang-format on
}

bool EditorSession::exit_requested() {
    if (!modified_) return true;
    return !cancel(tk_, 143, req_.rows * 5 - 10, "Abandon Edits");
}

}  // namespace quorla
