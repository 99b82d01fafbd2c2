#include "shell/settings.h"

#include <functional>

#include "base/numtext.h"
#include "base/text.h"
#include "net/numparse.h"
#include "platform/files.h"

namespace quorla {
namespace {

const char* tf(bool b) { return b ? "TRUE" : "FALSE"; }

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
    std::string text(std::size_t max = 255) { return cut(next(), max); }

  private:
    std::string next() { return pos_ < lines_.size() ? lines_[pos_++] : std::string(); }
    std::vector<std::string> lines_;
    std::size_t pos_ = 0;
    char last_bool_ = 0;  // the first character of the last non-empty Boolean line
};

bool valid_zoom(int z) { return z == 10 || z == 20 || z == 50; }

}  // namespace

void area_colours(Settings& s, const ColourScheme& c) {
    s.carea = s.drwc ? c.cedge1 : c.cwindow;
    s.celement = s.selc ? c.cedge1 : c.cwindow;
}

std::string settings_text(const Settings& s, const Toolkit& tk, const std::string& filename,
                          const std::string& path) {
    const std::vector<std::string> lines = {tf(s.rast),
                                            std::to_string(s.scrfx),
                                            std::to_string(s.display.speedr),
                                            xstr(s.display.viewspeed, 10, 10),
                                            tf(s.loadc),
                                            tf(s.infoc),
                                            tf(s.tokenc),
                                            tf(s.arcc),
                                            std::to_string(tk.printer.printertype),
                                            std::to_string(tk.printer.printerport),
                                            tk.helpfile,
                                            tf(s.oldfilec),
                                            filename,
                                            tf(s.oldpathc),
                                            path,
                                            tf(s.faststartc),
                                            tf(s.saveinic),
                                            tf(s.markc),
                                            tf(s.arcwc),
                                            tf(s.arrc),
                                            tf(s.drwc),
                                            tf(s.selc),
                                            tf(s.framec),
                                            tf(tk.colours.shadowc)};
    return text_file(lines);
}

void read_settings(std::string_view text, Settings& s, Toolkit& tk) {
    SettingsReader r(text);
    r.boolean(s.rast);
    int zoom = s.scrfx;
    r.integer(zoom, 10, 50);
    if (valid_zoom(zoom)) s.scrfx = zoom;
    int speedr = s.display.speedr;
    r.integer(speedr, 0, 1);
    s.display.speedr = static_cast<std::uint8_t>(speedr);
    r.real(s.display.viewspeed);
    for (bool* b : {&s.loadc, &s.infoc, &s.tokenc, &s.arcc}) r.boolean(*b);
    r.integer(tk.printer.printertype, 1, 9);
    r.integer(tk.printer.printerport, 1, 5);
    // The help file is a name beside the program: any directory part is dropped.
    const std::string help = cut(name_part(trimmed(r.text())), 20);
    if (!help.empty()) tk.helpfile = help;
    r.boolean(s.oldfilec);
    s.oldfilename = r.text();
    r.boolean(s.oldpathc);
    s.oldpathname = r.text();
    for (bool* b : {&s.faststartc, &s.saveinic, &s.markc, &s.arcwc, &s.arrc, &s.drwc, &s.selc, &s.framec,
                    &tk.colours.shadowc})
        r.boolean(*b);
    area_colours(s, tk.colours);
}

bool loadini(Settings& s, Toolkit& tk) {
    const std::optional<std::string> text = read_file(tk.basedir + kSettingsFile);
    if (!text) return false;
    read_settings(*text, s, tk);
    return true;
}

bool saveini(const Settings& s, const Toolkit& tk, const std::string& filename, const std::string& path) {
    return write_file_safely(tk.basedir + kSettingsFile, settings_text(s, tk, filename, path));
}

}  // namespace quorla
