#include "shell/modelfiles.h"

#include <filesystem>

#include "base/text.h"
#include "net/modelwriter.h"
#include "platform/files.h"

namespace quorla {

ModelFileOps disk_files() {
    return ModelFileOps{
        [](const std::string& path) { return read_file(path); },
        [](const std::string& path, std::string_view bytes, const std::function<bool()>& before_replace) {
            return write_file_safely(path, bytes, before_replace);
        },
        [](const std::string& from, const std::string& to) {
            return !file_readable(from) || copy_file_safely(from, to);
        },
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
    // The remarks file is a convenience copy; the model keeps its remarks in memory. It is the
    // program's own work file: a link of its name is replaced, not followed to another file.
    // A link that cannot be removed is left alone, and nothing is written through it.
    std::error_code ec;
    if (!remarks_file.empty() && (!std::filesystem::is_symlink(remarks_file, ec) || ops.erase(remarks_file)))
        result.remarks_written = ops.write(remarks_file, text_file(remarks), {});
    return result;
}

std::string pel_name(const std::string& name) {
    if (ends_with_nocase(name, ".pel")) return name;
    if (ends_with_nocase(name, ".peb")) {
        std::string model = name;
        model.back() = model.back() == 'B' ? 'L' : 'l';
        return model;
    }
    // Only the last extension gives way: "net.v2.txt" is saved as "net.v2.pel", never over "net.pel".
    const std::size_t dot = extension_point(name) == std::string::npos ? std::string::npos : name.rfind('.');
    return (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + "pel";
}

std::string model_file_name(const std::string& dir, const std::string& name) {
    // Reading finds a file whatever the case of its name; saving writes over that same file.
    return resolve_name(dir + pel_name(name));
}

namespace {

/// A model file that holds only blanks and line ends, as File/New leaves it: no version to keep.
/// Only a small file is read to tell.
bool blank_file(const std::string& file, const ModelFileOps& ops) {
    constexpr std::uintmax_t kLargestBlank = 64;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(resolve_name(file), ec);
    if (ec || size > kLargestBlank) return false;
    const std::optional<std::string> text = ops.read(file);
    return text && blank_text(*text);
}

}  // namespace

bool savemodel(const std::string& dir, const std::string& name, const Net& net, const ModelFileOps& ops) {
    const std::string file = model_file_name(dir, name);
    const std::string backup = file.substr(0, file.size() - 1) + (file.back() == 'L' ? "B" : "b");
    // The new text is whole on disk before the previous version becomes the backup, and it takes the
    // model file's place only after that: a failure at any step leaves both files as they were. The
    // previous version is copied in pieces, so a large model is not held in memory twice. A blank
    // previous file (the one New leaves) does not replace a backup, which may hold a real model.
    const bool keep_previous = ops.exists(file) && !(blank_file(file, ops) && ops.exists(backup));
    return ops.write(file, write_model(net), [&] { return !keep_previous || ops.copy(file, backup); });
}

}  // namespace quorla
