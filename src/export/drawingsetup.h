// What a drawing format needs to know of one export beside its output.
#pragma once

#include <optional>
#include <string>

#include "export/exportformat.h"
#include "export/exportframe.h"

namespace quorla {

/// A box in output units, before the page's translation: left, bottom, right, top.
struct InkBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

struct DrawingSetup {
    ExportFormat format = ExportFormat::PostScript;
    BoundingBox box;
    Scaling scaling;
    std::string filename;  ///< the model's file name, shown in the titles
    /// PostScript and EPS: some text holds a byte above 127, so the prologue gives the font the
    /// letters of code page 437.
    bool high_text = false;
    /// EPS: where the texts reach, as the page's font sets them; the declared box holds it too.
    std::optional<InkBox> text_ink;

    ExportMapping mapping() const { return mapping_for(format, box, scaling); }
};

}  // namespace quorla
