#include "toolkit/directory.h"

#include <algorithm>

#include "base/text.h"
#include "platform/files.h"
#include "toolkit/dialog.h"
#include "toolkit/poll.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {

std::vector<std::string> DirListing::shown() const {
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (const DirRow& r : rows) out.push_back(r.shown);
    return out;
}

std::string dir_row_name(std::string_view name) {
    // A point at position 1 to 8 (counted from 1) lines the rest up after eight characters; a name
    // without one (npos) stays as it is.
    const auto p = name.find('.');
    if (p > 7) return std::string(name);
    std::string s(name.substr(0, p));
    s.resize(8, ' ');
    s += name.substr(p, 4);
    return s;
}

bool mask_matches(std::string_view mask, std::string_view name) {
    if (mask == "*.*" || mask == "*") return true;
    // Classic wildcard match with backtracking over the last star.
    std::size_t m = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || upcase(mask[m]) == upcase(name[n]))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            mark = n;
        } else if (star != std::string_view::npos) {
            m = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

namespace {
void sort_rows(std::vector<DirRow>::iterator b, std::vector<DirRow>::iterator e) {
    std::stable_sort(b, e, [](const DirRow& x, const DirRow& y) {
        return std::lexicographical_compare(
            x.shown.begin(), x.shown.end(), y.shown.begin(), y.shown.end(),
            [](char a, char c) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(c); });
    });
}
}  // namespace

DirListing readdir(const std::string& path, const std::string& mask) {
    DirListing out;
    const auto entries = list_directory(path);
    if (!entries) return out;
    for (const DirEntry& e : *entries)
        if (e.directory) out.rows.push_back({dir_row_name(upcased(e.name)), e.name, true});
    if (path.size() > 1 && path != "C:/") out.rows.push_back({"..", "..", true});
    out.nsub = out.ndir();
    for (const DirEntry& e : *entries)
        if (!e.directory && mask_matches(mask, e.name))
            out.rows.push_back({dir_row_name(lowcased(e.name)), e.name, false});
    sort_rows(out.rows.begin(), out.rows.begin() + out.nsub);
    sort_rows(out.rows.begin() + out.nsub, out.rows.end());
    return out;
}

std::vector<std::string> readdrive(int& current) {
    current = 1;
    return {"[-C-]"};
}

bool driveready(Toolkit& tk) {
    if (list_directory(current_directory())) return true;
    activewindow(tk, 0);
    savewindow(tk, 176, 110, 200, 58, true);
    outstr(tk, 38, 10, "Drive not ready", tk.colours.csinfo, no_bar);
    outstr(tk, 10, 30, "press ESC to continue", tk.colours.cscomand, no_bar);
    while (!pressed(tk)) {
    }
    restorewindow(tk);
    activewindow(tk, nwin(tk));
    return false;
}

bool existpath(const std::string& p) {
    std::string q = p;
    if (q.find("..") != std::string::npos) {
        // Drops the last part: characters go from the end, at least one, until it ends with a separator.
        do q.pop_back();
        while (!q.empty() && q.back() != '/');
    }
    // A folder that cannot be listed is not entered: its list would be empty, with no way up.
    return !q.empty() && list_directory(q).has_value();
}

}  // namespace quorla
