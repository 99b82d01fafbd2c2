// Model files on disk: loading a model with its custom tables and remarks file, and saving it
// with a backup of the previous version.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/modelreader.h"
#include "net/records.h"

namespace quorla {

/// The file operations that loading and saving use; tests replace them to make one fail.
struct ModelFileOps {
    std::function<std::optional<std::string>(const std::string& path)> read;  // whole file, or nothing
    // Writes a whole file safely; before_replace, when given, runs once the new text is whole on disk
    // and before it takes the old file's place, and its failure leaves the old file.
    std::function<bool(const std::string& path, std::string_view bytes,
                       const std::function<bool()>& before_replace)>
        write;
    // Makes to a copy of from, safely; a from that cannot be read counts as nothing to copy.
    std::function<bool(const std::string& from, const std::string& to)> copy;
    std::function<bool(const std::string& path)> erase;   // true when removed
    std::function<bool(const std::string& path)> exists;  // a regular file
};

/// The operations of the real disk.
[[nodiscard]] ModelFileOps disk_files();

/// What loading a model gave.
struct LoadResult {
    bool opened = false;               // the file could be read; otherwise nothing changed
    std::optional<SyntaxError> error;  // the first syntax error; the model is then empty
    bool remarks_written = false;      // the remarks file was written
    [[nodiscard]] bool loaded() const { return opened && !error; }
};

/// Reads the model file into net, its custom tables from the file's directory, and writes the
/// remark lines read to remarks_file (none when it is empty). The run is not initialised.
[[nodiscard]] LoadResult loadmodel(const std::string& file, Net& net, const std::string& remarks_file,
                                   const ModelFileOps& ops = disk_files());

/// The model file name of name: name itself when it ends in ".pel", the model of a backup when it
/// ends in ".peb" (net.v2.peb is the backup of net.v2.pel, not of net.pel), otherwise name with
/// "pel" in place of its last extension (net.v2.txt is saved as net.v2.pel).
[[nodiscard]] std::string pel_name(const std::string& name);
/// The file that saving name in dir writes: dir + pel_name(name); a file there whose name differs
/// only in case is that file.
[[nodiscard]] std::string model_file_name(const std::string& dir, const std::string& name);

/// Writes net as a model file; the previous version of the file becomes its backup (".peb").
/// On failure both files are left as they were and false is returned.
[[nodiscard]] bool savemodel(const std::string& dir, const std::string& name, const Net& net,
                             const ModelFileOps& ops = disk_files());

}  // namespace quorla
