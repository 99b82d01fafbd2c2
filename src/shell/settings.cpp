#include "shell/settings.h"

#include <functional>

#include "base/numtext.h"
#include "base/text.h"
#include "net/numparse.h"
#include "platform/files.h"

namespace quorla {
namespace {

const char* tf(bool b) { return b ? "TRUE" : "FALSE"; }

/// A name for a line of its own: one with a line end in it cannot be remembered, and stays out so
/// that every later line keeps its place.
std::string one_line(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos ? s : ""; }

/// The first blank-separated word of a line: the number, with the rest of the line ignored.
std::string first_word(const std::string& line) {
    const std::string t = trimmed(line);
    const auto blank = t.find_first_of(" \t");
    return blank == std::string::npos ? t : t.substr(0, blank);
}

/// Reads the lines of a settings file one setting at a time.
class SettingsReader {
  public:
    explicit SettingsReader(std::string_view text) : lines_(split_lines(text)) {}

    /// A Boolean: true when the line starts with "T"; an empty or missing line repeats the Boolean before.
    void boolean(bool& b) {
        const std::string line = next();
        if (!line.empty()) last_bool_ = line[0];
        if (last_bool_ != 0) b = last_bool_ == 'T';
    }
    /// A whole number within [lo, hi]; anything else keeps v.
    void integer(int& v, int lo, int hi) {
        const auto n = parse_int(first_word(next()));
        if (n && *n >= lo && *n <= hi) v = static_cast<int>(*n);
    }
    /// A real number of at least 0; anything else keeps v.
    void real(double& v) {
        const auto r = parse_real(first_word(next()));
        if (r && *r >= 0) v = *r;
    }
    /// A text: the whole line, cut to max characters; empty past the end.
    std::string text(std::size_t max = std::string::npos) { return cut(next(), max); }

  private:
    std::string next() { return pos_ < lines_.size() ? lines_[pos_++] : std::string(); }
    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
    char last_bool_ = 0;  // the first character of the last non-empty Boolean line
};

bool valid_zoom(int z) { return z == 10 || z == 20 || z == 50; }

}  // namespace

int zoom_row(int scrfx) { return scrfx == 50 ? 3 : scrfx == 20 ? 2 : 1; }

std::string settings_text(const SettingsRefs& s, const std::string& filename, const std::string& path) {
    const EditorSettings& e = s.editor;
    const Settings& sh = s.shell;
    const Toolkit& tk = s.tk;
    const std::vector<std::string> lines = {tf(e.rast),
                                            std::to_string(s.view.scrfx),
                                            std::to_string(s.display.speedr),
                                            xstr_full(s.display.viewspeed, 10, 10),
                                            tf(e.loadc),
                                            tf(e.infoc),
                                            tf(e.tokenc),
                                            tf(e.arcc),
                                            std::to_string(tk.printer.printertype),
                                            std::to_string(tk.printer.printerport),
                                            tk.helpfile,
                                            tf(sh.oldfilec),
                                            one_line(filename),
                                            tf(sh.oldpathc),
                                            one_line(path),
                                            tf(sh.faststartc),
                                            tf(sh.saveinic),
                                            tf(e.markc),
                                            tf(e.arcwc),
                                            tf(e.arrc),
                                            tf(e.drwc),
                                            tf(e.selc),
                                            tf(sh.framec),
                                            tf(tk.colours.shadowc)};
    return text_file(lines);
}

void read_settings(std::string_view text, const SettingsRefs& s) {
    EditorSettings& e = s.editor;
    Settings& sh = s.shell;
    Toolkit& tk = s.tk;
    SettingsReader r(text);
    r.boolean(e.rast);
    int zoom = s.view.scrfx;
    r.integer(zoom, 10, 50);
    if (valid_zoom(zoom)) s.view.scrfx = zoom;
    int speedr = s.display.speedr;
    r.integer(speedr, 0, 1);
    s.display.speedr = static_cast<std::uint8_t>(speedr);
    r.real(s.display.viewspeed);
    for (bool* b : {&e.loadc, &e.infoc, &e.tokenc, &e.arcc}) r.boolean(*b);
    r.integer(tk.printer.printertype, 1, 9);
    r.integer(tk.printer.printerport, 1, 5);
    // The help file is a name beside the program: any directory part is dropped.
    const std::string help = cut(name_part(trimmed(r.text())), 20);
    if (!help.empty()) tk.helpfile = help;
    r.boolean(sh.oldfilec);
    sh.oldfilename = r.text();
    r.boolean(sh.oldpathc);
    sh.oldpathname = r.text();
    for (bool* b : {&sh.faststartc, &sh.saveinic, &e.markc, &e.arcwc, &e.arrc, &e.drwc, &e.selc, &sh.framec,
                    &tk.colours.shadowc})
        r.boolean(*b);
    e.derive_colours(tk.colours.cedge1, tk.colours.cwindow);
}

bool loadini(const SettingsRefs& s) {
    const std::optional<std::string> text = read_file(s.tk.basedir + kSettingsFile);
    if (!text) return false;
    read_settings(*text, s);
    return true;
}

bool saveini(const SettingsRefs& s, const std::string& filename, const std::string& path) {
    return write_file_safely(s.tk.basedir + kSettingsFile, settings_text(s, filename, path));
}

}  // namespace quorla
