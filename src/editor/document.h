// The model as a document: where it lives and whether it changed since it was saved.
#pragma once

#include <string>

namespace quorla {

struct Document {
    std::string basedir;                  // the program's own directory, with a trailing separator
    std::string path;                     // the directory the file dialogs show, with a trailing separator
    std::string saved_dir;                // where the model was loaded from or last saved to; empty: path
    std::string filename = "noname.pel";  // the model file name without directory
    bool loadflag = false;                // a net is present: the simulation buttons and windows act
    bool modify2 = false;                 // structure or parameters changed since the last save
    bool modify3 = false;                 // positions changed since the last save
    bool syntax = false;                  // the model read last had a syntax error

    /// The directory the model lives in, with a trailing separator: browsing in a file dialog leaves it.
    [[nodiscard]] const std::string& model_folder() const { return saved_dir.empty() ? path : saved_dir; }
};

}  // namespace quorla
