// The engine's front end while the editor runs it: per-event painting, the animation delay, the
// settling question and external programs.
#pragma once

#include "editor/context.h"
#include "net/observer.h"

namespace quorla {

class NetDisplay : public EngineObserver {
  public:
    /// The editor state to draw on; nothing is shown before it is attached.
    void attach(EditorContext* context) { ctx_ = context; }

    void showevent(Index t) override;
    void wait_ms(std::int64_t ms) override;
    bool break_settling(bool automatic) override;
    void eosmessage() override;
    void execprog(const std::string& program, const std::string& arguments) override;
    std::int64_t ticks() override;

  private:
    EditorContext* ctx_ = nullptr;
};

}  // namespace quorla
