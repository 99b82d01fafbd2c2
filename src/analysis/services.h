// What the analyses ask of the application above them: the end-of-run message, the main screen
// after a full-screen picture, and the model directory their result files go to.
#pragma once

#include <string>

namespace quorla {

struct AnalysisServices {
    virtual ~AnalysisServices() = default;
    /// The end-of-run message for the engine's end code (a run of an analysis ended by itself).
    virtual void eosmessage() = 0;
    /// Redraws the main screen after a full-screen picture: menu bar with its title, status line and
    /// tool bar, zoom buttons and scroll bars, the net area.
    virtual void rebuildscreen() = 0;
    /// A dialog of the analysis changed the model (the settling time that its file holds): the
    /// question "SAVE EDITS ?" asks before it is replaced.
    virtual void model_changed() = 0;
    /// The model directory, with a trailing separator: where result files and the report are written.
    [[nodiscard]] virtual std::string model_directory() = 0;
};

}  // namespace quorla
