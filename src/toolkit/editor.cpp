#include "toolkit/editor.h"

#include <algorithm>

#include "base/numtext.h"
#include "base/text.h"
#include "platform/files.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/editor_session.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {

std::string backup_name(const std::string& name) {
    if (name.empty()) return name;
    std::string b = name;
    b.back() = 'b';
    return b;
}

FileNameRule save_as_rule(const std::string& current) {
    const auto point = extension_point(current) == std::string::npos ? std::string::npos : current.rfind('.');
    return {current, "", point == std::string::npos ? "" : current.substr(point, 4), 12};
}

std::string save_as_name(const std::string& typed, const std::string& current) {
    return apply_name_rule(typed, save_as_rule(current));
}

bool save_text(const std::string& dir, const std::string& name, const std::vector<std::string>& lines) {
    // The file as reading finds it, whatever the case of the typed name: no twin is made beside it.
    const std::string path = resolve_name(dir + name);
    const std::string backup = directory_part(path) + backup_name(name_part(path));
    if (file_exists(path) && backup != path) {
        // The old file becomes the backup; it is copied first, so a failed save loses nothing. A
        // blank old file (File/New leaves one) does not replace a backup, which may hold a model.
        const std::optional<std::string> old = read_file(path);
        if (!old) return false;
        const bool keep = !blank_text(*old) || !file_exists(backup);
        if (keep && !write_file_safely(backup, *old)) return false;
    }
    return write_file_safely(path, text_file(lines));
}

EditResult editfile(Toolkit& tk, const EditRequest& req, std::string* model_filename,
                    TextElementValues* element, std::vector<std::string>* buffer) {
    EditResult res;
    TextBuffer text;
    if (buffer) {
        text.lines = *buffer;
    } else {
        const std::optional<std::string> bytes = read_file(req.dir + req.name);
        if (!bytes) return res;
        text.lines = split_lines(*bytes);
    }
    res.opened = true;
    res.name = req.name;
    EditorSession session(tk, req, text, res, model_filename, element);
    session.run();
    if (buffer) *buffer = text.lines;
    return res;
}

}  // namespace quorla
