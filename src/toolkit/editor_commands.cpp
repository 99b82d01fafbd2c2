// The editor's commands: Save As, Find, Print and the block copy and move.
#include <algorithm>

#include "platform/files.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/editor_session.h"
#include "toolkit/poll.h"
#include "toolkit/printer.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {

// Nothing changes until save_text succeeds: after a cancel or a failed write, name_, res_ and the
// modified mark stay as they were, so exit still asks about the edits.
void EditorSession::save_as() {
    std::string typed = name_;  // the typed name stays in its field until the dialog ends
    bool confirmed = false;
    const int rows = req_.rows;
    run_dialog(tk_, {140, rows * 5 - 10, 220, 95, "Save As"}, [&] {
        outstr(tk_, 15, 43, "filename", tk_.colours.cframe, no_bar);
        file_name_field(tk_, 15, 61, typed, save_as_rule(name_));
        buttonact(tk_, 120, 30, 80, 20, "Ok");
        buttonact(tk_, 120, 55, 80, 20, "Cancel");
        const int act = tk_.dialog.act, k = tk_.input.key;
        // The first pass only draws the controls, so a key or button code left from opening the
        // dialog cannot confirm it.
        if (tk_.dialog.first) return false;
        confirmed = act == Act::Ok || k == Key::Enter;
        return confirmed || act == Act::Cancel || k == Key::Escape;
    });
    if (!confirmed) return;
    // With "model.pel" as the current name, the rule carries ".pel": typing "notes" saves
    // "notes.pel", and an emptied field saves "model.pel" again.
    const std::string name = save_as_name(typed, name_);
    if (!save_text(req_.dir, name, text_.lines)) {
        ok(tk_, 140, rows * 5 - 10, "Can`t create file");
        return;  // the text stays modified
    }
    modified_ = false;
    res_.saved = true;
    name_ = name;
    res_.name = name;
    // Only the model's own text renames the model.
    if (model_filename_ && req_.title == "EDIT") *model_filename_ = name;
}

void EditorSession::find() {
    // The field edits a copy, so a cancelled dialog leaves the last search text alone. It is kept
    // in the toolkit and is offered again in a later editor session.
    std::string what = tk_.search_text;
    bool confirmed = false;
    const int rows = req_.rows;
    discard_events(tk_);
    run_dialog(tk_, {170, rows * 5 - 10, 200, 80, "Find"}, [&] {
        outstr(tk_, 10, 30, "text", tk_.colours.cframe, no_bar);
        (void)input(tk_, 50, 30, what, 16, input_colours(tk_), false);
        buttonact(tk_, 10, 45, 80, 20, "Ok");
        buttonact(tk_, 100, 45, 80, 20, "Cancel");
        const int act = tk_.dialog.act, k = tk_.input.key;
        if (tk_.dialog.first) return false;
        confirmed = act == Act::Ok || k == Key::Enter;
        return confirmed || act == Act::Cancel || k == Key::Escape;
    });
    if (!confirmed) return;
    tk_.search_text = what;
    // A match beyond column 80 leaves the cursor at 80: the next search starts after the match
    // itself, not again before it.
    TextPos from{line(), col_};
    // For a match at column 95 the cursor stands at 80, and the next search starts from 95. If the
    // cursor has left that place, the search starts at the cursor instead.
    if (last_hit_ && last_hit_->line == from.line && col_ == std::min(last_hit_->col, editor_columns))
        from.col = last_hit_->col;
    const std::optional<TextPos> hit = text_.find(what, from);
    // A miss clears the remembered match too, while the cursor stays where it was.
    last_hit_ = hit;
    if (!hit) {
        savewindow(tk_, 160, rows * 5 - 10, 170, 70, true);
        tk_.screen.set_text_style(Font::Default, TextDirection::Horizontal, 0);
        winframe(tk_, "String not found", 3);
        getescape2(tk_, 45, 30);
        restorewindow(tk_);
        return;
    }
    col_ = std::min(hit->col, editor_columns);
    position_at(hit->line);
    redraw_ = true;
}

void EditorSession::print() {
    const int type = tk_.printer.printertype;
    if (type == 6 || type == 7 || type == 9) {
        printertypeerror(tk_);
        return;
    }
    if (!printerready(tk_)) {
        printererror(tk_);
        return;
    }
    std::string job;
    {
        // The strip lives only in this block, so it is destroyed before the job goes to the
        // printer.
        ProgressStrip strip(tk_, "Printing Text ...");
        const int n = text_.count();
        std::vector<std::string> lines;
        for (int k = 0; k < n; ++k) {
            lines.push_back(text_.lines[static_cast<std::size_t>(k)]);
            strip.show(static_cast<double>(k + 1) / n);
        }
        job = text_job(lines);
    }
    (void)print_job(tk_, job);
}

void EditorSession::block_command(bool move) {
    const TextBlock moved = text_.copy_block(block_, {line(), col_}, move);
    // An unchanged block counts as nothing done, so the text is not marked modified.
    if (moved.begin == block_.begin && moved.end == block_.end) return;
    block_ = moved;
    modify();
}

}  // namespace quorla
