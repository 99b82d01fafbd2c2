// The shell's side of what the analyses ask for: the end-of-run message, the main screen after a
// full-screen picture, and the model directory.
#pragma once

#include "analysis/services.h"

namespace quorla {

struct App;

class ShellAnalysisServices final : public AnalysisServices {
  public:
    explicit ShellAnalysisServices(App& app) : app_(app) {}
    void eosmessage() override;
    void rebuildscreen() override;
    void model_changed() override;
    [[nodiscard]] std::string model_directory() override;

  private:
    App& app_;
};

}  // namespace quorla
