/*
 * Reduces a menu text to a search key, looks it up in the help lines cached in the toolkit, and
 * opens the editor on those same lines at the match.
 */
#include "toolkit/help.h"

#include "base/text.h"
#include "platform/files.h"
#include "toolkit/editor.h"

namespace quorla {

std::string help_topic(std::string_view topic) {
    std::string t(topic);
    const auto two = t.find("  ");
    if (two != std::string::npos) t.resize(two);
    const auto c16 = t.find(static_cast<char>(16));
    if (c16 != std::string::npos) t.resize(c16);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return upcased(t);
}

namespace {
/// The help text of this run: read once, and kept with its unsaved edits until the program ends.
bool load_help(Toolkit& tk) {
    // The cache holds one file: a changed helpfile name replaces the text, edits included, while a
    // failed read leaves the old text and name in place.
    if (tk.help_loaded == tk.helpfile && !tk.help_text.empty()) return true;
    const std::optional<std::string> bytes = read_file(tk.basedir + tk.helpfile);
    if (!bytes) return false;
    tk.help_text = split_lines(*bytes);
    tk.help_loaded = tk.helpfile;
    return true;
}
}  // namespace

void help(Toolkit& tk, std::string_view topic) {
    if (!load_help(tk)) return;
    const std::string t = help_topic(topic);
    int line = 1, col = 1;
    for (std::size_t i = 0; i < tk.help_text.size() && !t.empty(); ++i) {
        // The match is case-sensitive, so a topic line must hold the key in capitals.
        const auto at = tk.help_text[i].find(t);
        if (at < 6) {  // npos is never below 6
            line = static_cast<int>(i) + 1;
            col = static_cast<int>(at) + 1;
            break;
        }
    }
    EditRequest req;
    req.x = 65;
    req.y = 125;
    req.rows = maxedit;
    req.title = "HELP";
    req.dir = tk.basedir;
    req.name = tk.helpfile;
    req.line = line;
    req.col = col;
    (void)editfile(tk, req, nullptr, nullptr, &tk.help_text);
    // Overwrites whatever key the editor left, because getmenu and sub_event test the key right
    // after this returns and a leftover Escape would close the menu.
    tk.input.key = 255;
}

}  // namespace quorla
