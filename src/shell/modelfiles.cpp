#include "shell/modelfiles.h"

#include "base/text.h"
#include "net/modelwriter.h"
#include "platform/files.h"

namespace quorla {

ModelFileOps disk_files() {
    return ModelFileOps{
        [](const std::string& path) { return read_file(path); },
        [](const std::string& path, std::string_view bytes) { return write_file_safely(path, bytes); },
        [](const std::string& path) { return erase_file(path); },
        [](const std::string& path) { return file_exists(path); },
    };
}

LoadResult loadmodel(const std::string& file, Net& net, const std::string& remarks_file,
                     const ModelFileOps& ops) {
    LoadResult result;
    const std::optional<std::string> text = ops.read(file);
    if (!text) return result;
    result.opened = true;
    const std::string dir = directory_part(file);
    // A table name comes from the model text: it may name a file of the model's folder only.
    const TableSource tables = [&](std::string_view name) -> std::optional<std::string> {
        if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos) return std::nullopt;
        return ops.read(dir + std::string(name) + ".dis");
    };
    result.error = read_model(*text, net, tables);
    std::vector<std::string> remarks(net.remark.begin() + 1, net.remark.end());
    // The remarks file is a convenience copy; the model keeps its remarks in memory.
    (void)ops.write(remarks_file, text_file(remarks));
    return result;
}

std::string model_file_name(const std::string& dir, const std::string& name) {
    if (name.size() >= 4 && equal_nocase(std::string_view(name).substr(name.size() - 4), ".pel"))
        return dir + name;
    const std::size_t dot = name.find('.');
    return dir + (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + "pel";
}

bool savemodel(const std::string& dir, const std::string& name, const Net& net, const ModelFileOps& ops) {
    const std::string file = model_file_name(dir, name);
    const std::string backup = file.substr(0, file.size() - 1) + (file.back() == 'L' ? "B" : "b");
    const std::optional<std::string> old_backup = ops.exists(backup) ? ops.read(backup) : std::nullopt;
    // Each write replaces its file whole, so at every moment the model file is the old or the
    // new text and the backup the old backup or the old model. The old model is let go before the
    // new text is made, so a large model is held in memory once, not twice.
    bool had_previous = false;
    if (ops.exists(file)) {
        const std::optional<std::string> previous = ops.read(file);
        if (previous && !ops.write(backup, *previous)) return false;
        had_previous = previous.has_value();
    }
    if (ops.write(file, write_model(net))) return true;
    if (had_previous) {
        if (old_backup) {
            (void)ops.write(backup, *old_backup);
        } else {
            ops.erase(backup);
        }
    }
    return false;
}

}  // namespace quorla
