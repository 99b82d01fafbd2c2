// Drives and directories as the file dialogs list them: folders first in capitals, then the files that
// match a mask in lower case, each row keeping the true name behind it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

namespace quorla {

/// One row of a directory listing.
struct DirRow {
    std::string shown;      // the row as the list shows it ("ab      .pel", "MODELS", "..")
    std::string true_name;  // the name on disk ("" for "..")
    bool directory = false;
};

/// A directory read for a file dialog: rows 0..nsub-1 are folders, the rest files.
struct DirListing {
    std::vector<DirRow> rows;
    int nsub = 0;
    int ndir() const { return static_cast<int>(rows.size()); }
    std::vector<std::string> shown() const;
};

/// The row form of a name: a name with a point at position 1 to 8 is padded to 8 characters before
/// the point and keeps at most 3 characters after it, so extensions line up.
std::string dir_row_name(std::string_view name);
/// True when name matches the mask ("*.pel", "*.*", "a?c.txt") without regard to case.
bool mask_matches(std::string_view mask, std::string_view name);

/// Reads path (ending in "/"): folders, ".." unless path is the root, then the files matching mask;
/// each part sorted by its row text. Empty when the directory cannot be read.
DirListing readdir(const std::string& path, const std::string& mask);

/// The drives: "[-C-]", the one drive of this system; current is its position (from 1).
std::vector<std::string> readdrive(int& current);
/// True when the current directory can be listed; otherwise shows "Drive not ready".
[[nodiscard]] bool driveready(Toolkit& tk);
/// True when the directory p exists and can be listed; a trailing ".." part is dropped first.
[[nodiscard]] bool existpath(const std::string& p);

}  // namespace quorla
