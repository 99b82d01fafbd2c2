// The help viewer: the help file of the chosen language shown at a topic.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

namespace quorla {

/// The topic as the help file's topic lines hold it: cut before two blanks or code 16, trailing blanks
/// removed, in capitals.
std::string help_topic(std::string_view topic);

/// Shows the help file (basedir + helpfile) at the first line that holds the topic within its first
/// six characters, or at its start; shows nothing when the file cannot be read.
void help(Toolkit& tk, std::string_view topic);

}  // namespace quorla
