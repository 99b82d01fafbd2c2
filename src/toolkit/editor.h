// The text editor window: shows a text file in lines of 80 columns, edits it with block commands on
// control keys, finds, prints and saves it under a name of the user's choice. With the title "Text" it
// edits a text element's comment inside the caller's own window.
#pragma once

#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/text_buffer.h"
#include "toolkit/toolkit.h"

namespace quorla {

/// What to show and where.
struct EditRequest {
    int x = 65, y = 125;
    int rows = 17;  // visible lines
    bool editable = true;
    std::string title;       // "EDIT" is the model; "Text" selects the text-element mode
    std::string dir, name;   // the file shown; dir ends with "/"
    int line = 1, col = 1;   // where the cursor starts
    bool draw_only = false;  // "Text" mode: show the text and its fields, and return without waiting
};

/// The text-element mode's fields.
struct TextElementValues {
    int size = 1;   // the text size, at least 1
    int frame = 1;  // the frame kind 1..9
};

/// How the editing ended.
struct EditResult {
    bool opened = false;  // the file could be read
    bool saved = false;   // a Save As succeeded
    std::string name;     // the name last saved under (or the one shown)
    int line = 1, col = 1;
    int top = 0;
    std::string text;    // "Text" mode: all lines, each followed by CR, cut to 255
    int line_count = 0;  // "Text" mode: the number of lines
};

inline constexpr int maxedit = 17;

/// The editor. model_filename is the current model's file name: a Save As of the model's text (title
/// "EDIT") renames it. buffer, when given, is edited in place of the file (the help text of this run).
EditResult editfile(Toolkit& tk, const EditRequest& req, std::string* model_filename = nullptr,
                    TextElementValues* element = nullptr, std::vector<std::string>* buffer = nullptr);

/// The file name of a backup: the last character replaced by "b" (model.pel gives model.peb).
std::string backup_name(const std::string& name);
/// A typed Save As name: an emptied one gives the current name, and a name without extension takes
/// the current one's (at most 4 characters with the point).
std::string save_as_name(const std::string& typed, const std::string& current);
/// The rule of the Save As name field.
FileNameRule save_as_rule(const std::string& current);
/// Saves lines as dir + name, keeping an existing file of that name as its backup. False on failure.
[[nodiscard]] bool save_text(const std::string& dir, const std::string& name,
                             const std::vector<std::string>& lines);

}  // namespace quorla
