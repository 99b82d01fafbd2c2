// What a drawing format needs to know of one export beside its output.
#pragma once

#include <string>

#include "export/exportformat.h"
#include "export/exportframe.h"

namespace quorla {

struct DrawingSetup {
    ExportFormat format = ExportFormat::PostScript;
    BoundingBox box;
    Scaling scaling;
    std::string filename;  ///< the model's file name, shown in the titles

    ExportMapping mapping() const { return mapping_for(format, box, scaling); }
};

}  // namespace quorla
