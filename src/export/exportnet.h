// Writing the net in one of the nine export formats. The writer returns bytes through sinks and says
// whether every byte was taken; files, printer ports, messages and the progress strip are the caller's.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "export/exportformat.h"
#include "export/exportsink.h"
#include "net/records.h"

namespace quorla {

/// The settings that an export reads.
struct ExportSettings {
    std::string filename;  ///< `filename`: the model's file name, shown in titles and naming the INA net
    bool framec = false;   ///< draw a frame around the drawing
    bool arcwc = false;    ///< draw arc weight labels
};

/// How an export ended.
enum class ExportStatus : unsigned char {
    Ok = 0,
    OutputFailed = 1,      ///< the output refused bytes: the file or device holds no complete export
    TimeOutputFailed = 2,  ///< INA only: the time file refused bytes, or no sink was given for it
};

/// Reports the share of the work done, 0 to 1.
using ExportProgress = std::function<void(double)>;

/// Writes the net in `format` to `out`; INA also writes its time file to `times`. Stops at the first
/// refused write. The net is only read.
[[nodiscard]] ExportStatus exportnet(const Net& net, ExportFormat format, const ExportSettings& settings,
                                     ExportSink& out, ExportSink* times, const ExportProgress& progress = {});

/// The bytes of one export held in memory: the output and, for INA, the time file.
struct ExportedFiles {
    std::string output;
    std::string times;
};

/// The export into memory; it cannot fail.
[[nodiscard]] ExportedFiles export_to_memory(const Net& net, ExportFormat format,
                                             const ExportSettings& settings,
                                             const ExportProgress& progress = {});

}  // namespace quorla
