// The engine's front end while the editor runs it: per-event painting, the animation delay, the
// settling question and external programs.
#pragma once

#include <memory>

#include "editor/context.h"
#include "net/observer.h"
#include "toolkit/progress.h"
#include "toolkit/workpoll.h"

namespace quorla {

class NetDisplay : public EngineObserver {
  public:
    /// The editor state to draw on; nothing is shown before it is attached.
    void attach(EditorContext* context) { ctx_ = context; }

    void showevent(Index t) override;
    void wait_ms(std::int64_t ms) override;
    void begin_settling(bool automatic) override;
    void end_settling() override;
    SettlingAnswer break_settling(bool automatic) override;
    void eosmessage() override;
    void execprog(const std::string& program, const std::string& arguments) override;
    std::int64_t ticks() override;

  private:
    EditorContext* ctx_ = nullptr;
    // While a run settles: the poll that reaches the desktop once a frame and shows the screen,
    // and the strip that tells the wait, when no operation shows its own progress.
    std::unique_ptr<WorkPoll> settling_poll_;
    std::unique_ptr<ProgressStrip> settling_strip_;
    bool settling_shown_ = false;  // the settling belongs to the editor's run, which shows it
    void show_settling_wait();
};

}  // namespace quorla
