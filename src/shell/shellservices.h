// The shell's side of what the editor asks for: saving, the textual edit, the end-of-run message,
// the log, break point and monitoring windows of each shown event, and the menu bar.
#pragma once

#include "editor/services.h"

namespace quorla {

struct App;

class ShellServices final : public EditorServices {
  public:
    explicit ShellServices(App& app) : app_(app) {}
    [[nodiscard]] bool save_model() override;
    void textual_edit(int linenr, int rownr) override;
    void eosmessage() override;
    void after_event(Index t) override;
    void setscope() override;
    void showscope() override;
    void editscope() override;
    void setcalendar() override;
    void showcalendar() override;
    void setqueue() override;
    void showqueue() override;
    void editqueue() override;
    void element_deleted(const Renumbering& r) override;
    void freshmenu() override;

  private:
    /// Runs show with window slot current, then makes the window current before current again.
    template <class Show>
    void refresh(int slot, Show show);
    App& app_;
};

}  // namespace quorla
