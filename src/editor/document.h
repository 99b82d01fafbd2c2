// The model as a document: where it lives and whether it changed since it was saved.
#pragma once

#include <string>

namespace quorla {

struct Document {
    std::string basedir;                  // the program's own directory, with a trailing separator
    std::string path;                     // the model directory, with a trailing separator
    std::string filename = "noname.pel";  // the model file name without directory
    bool loadflag = false;                // a net is present: the simulation buttons and windows act
    bool modify2 = false;                 // structure or parameters changed since the last save
    bool modify3 = false;                 // positions changed since the last save
    bool syntax = false;                  // the model read last had a syntax error
};

}  // namespace quorla
