// What a monkey run reached: the windows by the titles the program draws, the menu rows chosen, the
// files written by format, and the Solve runs that came to their end. A long run fails when a name
// of tests/monkey/must_reach.txt was never reached.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "toolkit/menus.h"
#include "toolkit/window_stack.h"

namespace quorla::monkey {

/// Counts of what was reached, by a name such as "window Open Model" or "file dxf".
using Tally = std::map<std::string, std::int64_t>;

/// The title that the program's title bar shows in window w, read back from the screen's pixels in
/// the 8 x 8 font; "" when w has no title bar or its text cannot be read.
[[nodiscard]] std::string title_bar_text(const Screen& screen, const Window& w);

/// A submenu entry as a name: the text before its key hint ("Save       F2" is "Save").
[[nodiscard]] std::string menu_row_name(const std::string& entry);

/// The files of one folder, to tell which of them a session wrote or changed.
class FolderWatch {
  public:
    /// Takes the folder's files as they are now.
    explicit FolderWatch(std::string dir);
    /// Counts each file written or changed since the last look as "file EXT" (EXT in lower case);
    /// label(ext) may name the format more closely.
    template <class Label>
    void look(Tally& tally, Label label) {
        for (const auto& [name, stamp] : changed()) ++tally["file " + label(name)];
    }

  private:
    using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;
    std::map<std::string, Stamp> changed();
    std::string dir_;
    std::map<std::string, Stamp> seen_;
};

}  // namespace quorla::monkey
