// The shell's services for the editor with a look at the run after each event it shows: the clock
// of one run never goes back, and the markings stay within their places.
#pragma once

#include <functional>

#include "editor/services.h"
#include "net/engine.h"

namespace quorla::monkey {

class WatchedServices : public EditorServices {
  public:
    /// check runs after every event shown, before the shell's own work for it.
    WatchedServices(EditorServices& inner, std::function<void()> check)
        : inner_(inner), check_(std::move(check)) {}

    bool save_model() override { return inner_.save_model(); }
    void textual_edit(int linenr, int rownr) override { inner_.textual_edit(linenr, rownr); }
    void eosmessage() override { inner_.eosmessage(); }
    void after_event(Index t) override {
        check_();
        inner_.after_event(t);
    }
    void setscope() override { inner_.setscope(); }
    void showscope() override { inner_.showscope(); }
    void editscope() override { inner_.editscope(); }
    void setcalendar() override { inner_.setcalendar(); }
    void showcalendar() override { inner_.showcalendar(); }
    void setqueue() override { inner_.setqueue(); }
    void showqueue() override { inner_.showqueue(); }
    void editqueue() override { inner_.editqueue(); }
    void element_deleted(const Renumbering& r) override { inner_.element_deleted(r); }
    void freshmenu() override { inner_.freshmenu(); }

  private:
    EditorServices& inner_;
    std::function<void()> check_;
};

}  // namespace quorla::monkey
