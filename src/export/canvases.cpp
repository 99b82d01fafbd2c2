/*
 * Chooses one family's factory from the setup's format and hands it the output and setup
 * unchanged.
 */
#include "export/canvases.h"

namespace quorla {

std::unique_ptr<Canvas> make_canvas(ExportText& out, const DrawingSetup& setup) {
    switch (setup.format) {
        case ExportFormat::Dxf:
            return dxf_canvas(out, setup);
        case ExportFormat::Hpgl:
        case ExportFormat::Hpgl2:
        case ExportFormat::Pcl5:
            return hpgl_canvas(out, setup);
        case ExportFormat::Latex:
            return latex_canvas(out, setup);
        // A format added to the enum without a case above lands here and gets PostScript commands.
        default:
            return postscript_canvas(out, setup);
    }
}

}  // namespace quorla
