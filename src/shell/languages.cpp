// The help languages: the help files found beside the program.
#include <algorithm>

#include "base/text.h"
#include "platform/files.h"
#include "shell/settings.h"
#include "toolkit/directory.h"

namespace quorla {
namespace {

/// A name up to (not including) its first ".".
std::string stem(const std::string& name) { return name.substr(0, name.find('.')); }

}  // namespace

void getlanguage(Languages& langs, const Toolkit& tk) {
    langs.alang.clear();
    langs.files.clear();
    std::vector<std::string> found;
    for (const DirEntry& e : list_directory(tk.basedir).value_or(std::vector<DirEntry>{}))
        if (!e.directory && mask_matches("*.hlp", e.name)) found.push_back(e.name);
    std::sort(found.begin(), found.end(),
              [](const std::string& a, const std::string& b) { return lowcased(a) < lowcased(b); });
    if (found.size() > kMaxLanguages) found.resize(kMaxLanguages);
    const std::string current = lowcased(stem(tk.helpfile));
    bool exact = false;  // a language of exactly the current name wins over one that only contains it
    for (std::size_t i = 0; i < found.size(); ++i) {
        langs.files.push_back(found[i]);
        langs.alang.push_back(lowcased(stem(found[i])));
        const std::string& name = langs.alang.back();
        if (exact || current.empty() || name.find(current) == std::string::npos) continue;
        langs.lang = static_cast<int>(i) + 1;
        exact = name == current;
    }
    if (langs.lang > langs.nlang()) langs.lang = 1;
}

}  // namespace quorla
