// One run of the editor window: its position, the cursor, the block, and the loop over the dialog poll.
#pragma once

#include <optional>
#include <string>

#include "toolkit/editor.h"

namespace quorla {

class EditorSession {
  public:
    EditorSession(Toolkit& tk, const EditRequest& req, TextBuffer& text, EditResult& res,
                  std::string* model_filename, TextElementValues* element);
    void run();

  private:
    // geometry and drawing
    int status_y() const { return req_.rows * 10 + 28; }
    int line() const { return top_ + row_; }
    void open_window();
    void draw_labels();
    void draw_text_area();
    void draw_status();
    void draw_cursor(bool on);
    void position_at(int line);
    // one pass
    bool one_pass();
    void finish();
    bool text_mode_pass();
    void buttons();
    void ctrl_k_prefix();
    void handle_key(int k);
    void click_to_cursor();
    void block_key(int k);
    void command(int act, int k);
    void edit_key(int k);
    void move_key(int k);
    bool exit_requested();
    // commands
    void save_as();
    void find();
    void print();
    void block_command(bool move);
    void modify() {
        modified_ = true;
        redraw_ = true;
    }
    void clamp_cursor();

    Toolkit& tk_;
    const EditRequest& req_;
    TextBuffer& text_;
    EditResult& res_;
    std::string* model_filename_;
    TextElementValues* element_;
    bool text_mode_;
    std::string name_;
    int top_ = 0, row_ = 1, col_ = 1;
    TextBlock block_{};
    bool modified_ = false, redraw_ = true, first_ = true;
    bool done_ = false;
    bool slider_fresh_ = false;
    int status_wider_ = 0;
    std::optional<TextPos> last_hit_;  // where the last search found its text  // pixels the line number's
                                       // box is widened by for a long text
};

}  // namespace quorla
