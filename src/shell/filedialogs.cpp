#include "shell/filedialogs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "base/text.h"

#include "editor/editor.h"
#include "export/exportnet.h"
#include "export/inaexport.h"
#include "platform/files.h"
#include "shell/app.h"
#include "shell/drawing.h"
#include "shell/filemenu.h"
#include "shell/modelfiles.h"
#include "shell/modelio.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/directory.h"
#include "toolkit/lists.h"
#include "toolkit/poll.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

// Layout of both dialogs, relative to their window.
constexpr int kDialogX = 195, kDialogY = 100, kDialogW = 253, kDialogH = 240;
constexpr int kPathX = 17, kPathY = 35, kPathChars = 26;
constexpr int kFormatX = 20, kFormatY = 205;
constexpr int kFileX = 20, kFileY = 70, kFileRows = 8, kRowH = 13;
constexpr int kOkX = 150, kOkY = 66, kCancelX = 150, kCancelY = 106;
constexpr int kMessageX = 25, kMessageY = 250, kFailX = 22, kFailY = 100;

struct Format {
    const char* text;
    const char* ext;
};
constexpr std::array<Format, 2> kOpenFormats{{{"Quorla   pel", "pel"}, {"Quorla   peb", "peb"}}};
constexpr std::array<Format, 12> kSaveFormats{{{"Quorla   pel", "pel"},
                                               {"WinPetri net", "net"},
                                               {"INA      pnt", "pnt"},
                                               {"AutoCad  dxf", "dxf"},
                                               {"HP-GL    hgl", "hgl"},
                                               {"HP-GL/2  pgl", "pgl"},
                                               {"HP-PCL5  pcl", "pcl"},
                                               {"P.Script ps ", "ps"},
                                               {"P.Script eps", "eps"},
                                               {"LaTeX    tex", "tex"},
                                               {"PCX b&w  pcx", "pcx"},
                                               {"PCX col. pcx", "pcx"}}};
/// The export format of Save/Export rows 2 to 10.
constexpr std::array<ExportFormat, 11> kRowFormat{
    ExportFormat::Dxf,        ExportFormat::Dxf,  ExportFormat::WinPetri, ExportFormat::Ina,
    ExportFormat::Dxf,        ExportFormat::Hpgl, ExportFormat::Hpgl2,    ExportFormat::Pcl5,
    ExportFormat::PostScript, ExportFormat::Eps,  ExportFormat::Latex};

/// The end of the path, as much as the Path box holds: the folder the user is in shows.
std::string path_end(const std::string& path) {
    return path.size() <= std::size_t(kPathChars) ? path : path.substr(path.size() - std::size_t(kPathChars));
}

/// Export bytes written into a file that takes the old one's place only when the export is whole.
class SafeFileSink final : public ExportSink {
  public:
    explicit SafeFileSink(const std::string& path) : file_(path) {}
    [[nodiscard]] bool write(std::string_view bytes) override { return file_.write(bytes); }
    [[nodiscard]] bool commit() { return file_.commit(); }

  private:
    SafeFile file_;
};

/// One opening of either dialog.
class FileDialog {
  public:
    FileDialog(App& app, bool save) : app_(app), tk_(app.tk), save_(save) {
        int& row = save ? app.shellstate.save_format : app.shellstate.open_format;
        formats_.sel = row;
        for (const Format& f : formats()) formats_.entries.push_back(f.text);
        name_ = app.filename;
    }
    /// Runs the dialog; true when it ended with Ok on a file that passed its test.
    bool run();
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int format_row() const { return formats_.chosen() + 1; }

  private:
    [[nodiscard]] std::span<const Format> formats() const {
        return save_ ? std::span<const Format>(kSaveFormats) : std::span<const Format>(kOpenFormats);
    }
    [[nodiscard]] std::string ext() const { return formats()[std::size_t(formats_.chosen())].ext; }
    void read_list();
    void draw_labels();
    void draw_short_list();
    bool pass();
    void choose_row(int act);
    void enter_directory(const DirRow& row);
    void choose_drive(const std::string& row);
    bool confirm();
    void message(const std::string& text, int x, int y);

    App& app_;
    Toolkit& tk_;
    bool save_;
    ListState formats_;
    DirListing listing_;
    ListState files_;
    int ndrives_ = 0;
    std::string name_;        // the name being edited
    bool from_list_ = false;  // name_ was chosen from the list, not typed: it keeps its own extension
    std::string field_;       // the combo box's text
    bool accepted_ = false;
    bool relist_ = false;  // the list was read again: every control draws anew
    // A click on a folder or drive row has shown a new list: the rest of a double click (its second
    // press, taken as Enter, and that press's release) belongs to the old one.
    int rest_of_click_ = 0;
};

void FileDialog::read_list() {
    listing_ = readdir(app_.path, "*." + ext());
    files_ = {};
    files_.entries = listing_.shown();
    int current = 1;
    const std::vector<std::string> drives = readdrive(current);
    ndrives_ = static_cast<int>(drives.size());
    files_.entries.insert(files_.entries.end(), drives.begin(), drives.end());
    relist_ = true;
}

void FileDialog::draw_short_list() {
    msbox(tk_, kFileX - 3, kFileY - 4, 14, kRowH, field_);
    const int dialog = tk_.windows.pwin;
    const ListView view{kFileX - 3, kFileY + kRowH - 2, 12, kFileRows, kRowH, true};
    setlist(tk_, view, files_);
    forgetwindow(tk_, tk_.windows.pwin);  // the list stays on the screen as part of the dialog
    activewindow(tk_, dialog);
    highlight_chosen(tk_, view, files_);  // the row that Enter takes shows before any input
    tk_.dialog.first = true;
    (void)input(tk_, kFileX, kFileY, field_, 14, input_colours(tk_), true);
}

void FileDialog::draw_labels() {
    small_font(tk_);
    outstr(tk_, 18, 23, "Path", tk_.colours.cframe, no_bar);
    outstr(tk_, 18, 54, "Filename", tk_.colours.cframe, no_bar);
    outstr(tk_, 18, 189, "Format", tk_.colours.cframe, no_bar);
    default_font(tk_);
}

void FileDialog::message(const std::string& text, int x, int y) {
    ok(tk_, x, y, text);
    mouse_cursor(tk_, true);
    discard_events(tk_);
}

void FileDialog::enter_directory(const DirRow& row) {
    std::string& path = app_.path;
    const bool up = row.true_name == ".." || row.true_name.empty();
    if (!existpath(up ? path + ".." : path + row.true_name)) {
        message("Drive not ready !", kMessageX, kMessageY);
        return;
    }
    if (up) {
        path.pop_back();
        while (!path.empty() && path.back() != '/') path.pop_back();
    } else {
        path += row.true_name + "/";
    }
    read_list();
}

void FileDialog::choose_drive(const std::string& row) {
    const std::string letter = row.size() > 2 ? row.substr(2, 1) : "C";
    const std::string dir = current_directory();
    if (!directory_exists(dir)) {
        message("Drive " + letter + " not ready !", kMessageX, kMessageY);
        return;
    }
    app_.path = dir;
    read_list();
}

void FileDialog::choose_row(int act) {
    const int i = files_.chosen();
    if (i < 0) return;
    if (i < listing_.nsub || i >= listing_.ndir()) {
        if (i < listing_.nsub)
            enter_directory(listing_.rows[static_cast<std::size_t>(i)]);
        else
            choose_drive(files_.entries[static_cast<std::size_t>(i)]);
        if (relist_ && act == Act::ListRow) rest_of_click_ = 2;
    } else {
        // A file from the list keeps its true name, however long or odd.
        name_ = listing_.rows[static_cast<std::size_t>(i)].true_name;
        from_list_ = true;
        if (save_ || act == Act::ListRow) tk_.dialog.act = 0;
    }
}

bool FileDialog::confirm() {
    // The name confirmed is the name the field shows, blanks and all.
    if (!from_list_) name_ = with_extension(name_, ext());
    const std::string file = app_.path + name_;
    if (save_ ? testcreate(file) : testopen(file)) return true;
    message(save_ ? "Can`t create file" : "Can`t open file", kFailX, kFailY);
    return false;
}

bool FileDialog::pass() {
    int& act = tk_.dialog.act;
    if (rest_of_click_ > 0 && !tk_.dialog.first) {
        int& k = tk_.input.key;
        const bool rest =
            rest_of_click_ == 2 ? k == Key::Enter && tk_.input.double_click : k == Key::LeftRelease;
        rest_of_click_ = rest ? rest_of_click_ - 1 : 0;
        if (rest) {
            k = Key::Consumed;
            return false;
        }
    }
    if (tk_.dialog.first) msbox(tk_, kPathX, kPathY, kPathChars, 10, path_end(app_.path));
    act = 0;
    const int before = formats_.chosen();
    selectbox(tk_, kFormatX, kFormatY, formats_, 12, save_ ? 12 : 2, kRowH);
    if (formats_.chosen() != before) {
        // A name chosen from the list stays untyped with its new extension: Ok takes the name the
        // field shows, blanks and all.
        name_ = with_extension(name_, ext());
        read_list();
        return false;
    }
    // The buttons come before the file list: a short list waits for input inside its first pass.
    act = 0;
    buttonact(tk_, kOkX, kOkY, 80, 20, "Ok");
    buttonact(tk_, kCancelX, kCancelY, 80, 20, "Cancel");
    const int button = act;
    field_ = from_list_ ? name_ : with_extension(name_, ext());
    act = 0;
    if (tk_.dialog.first && files_.n() <= kFileRows) {
        draw_short_list();  // a short list would wait for input inside its drawing pass
        return false;
    }
    selectbox2(tk_, kFileX, kFileY, files_, 12, kFileRows, kRowH, field_, true);
    if (act == Act::Edited) {
        name_ = field_;
        from_list_ = false;
    }
    if (act == Act::ListRow || act == Act::ListEnter) choose_row(act);
    if (relist_) return false;  // a new list is drawn at once
    const int list_act = act;
    act = button;
    if (list_act == Act::ListOutside) {
        // The list waited for this event and handed it on: it is the buttons' now.
        act = 0;
        buttonact(tk_, kOkX, kOkY, 80, 20, "Ok");
        buttonact(tk_, kCancelX, kCancelY, 80, 20, "Cancel");
    }
    if (tk_.input.key == Key::Escape) act = Act::Cancel;
    if (tk_.input.key == Key::Enter) act = Act::Ok;
    if (act == Act::Ok || (list_act == Act::ListEnter && !save_ && from_list_)) {
        if (confirm()) return accepted_ = true;
    }
    return act == Act::Cancel || list_act == Act::ListEscape;
}

bool FileDialog::run() {
    if (!driveready(tk_)) return false;
    read_list();
    tk_.input.key = Key::None;  // the key that chose the menu row is not the dialog's
    DialogFrame frame{kDialogX, kDialogY, kDialogW, kDialogH, save_ ? "Save/Export Model" : "Open Model",
                      true};
    tk_.dialog.first = true;
    run_dialog(tk_, frame, [&] {
        for (;;) {
            relist_ = false;
            if (tk_.dialog.first) draw_labels();
            if (pass()) return true;
            if (!relist_) return false;
            tk_.dialog.first = true;  // a new list: every control draws anew without waiting
        }
    });
    (save_ ? app_.shellstate.save_format : app_.shellstate.open_format) = format_row();
    return accepted_ && driveready(tk_);
}

}  // namespace

bool testopen(const std::string& file) { return read_file(file).has_value(); }

bool testcreate(const std::string& name) {
    // The file as reading finds it: a name typed in other case makes no empty file beside it.
    const std::string file = resolve_name(name);
    const bool existed = file_exists(file);
    if (!append_file(file, "")) return false;
    if (!existed) erase_file(file);
    return true;
}

namespace {

/// The point before the extension of name's file part when that extension is one of a format of
/// the dialogs; npos otherwise.
std::size_t format_extension_point(const std::string& name) {
    const std::size_t dot = name.rfind('.'), slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string::npos;
    const std::string_view e = std::string_view(name).substr(dot + 1);
    const auto is_format = [&](const Format& f) { return equal_nocase(e, f.ext); };
    const bool known = std::any_of(kSaveFormats.begin(), kSaveFormats.end(), is_format) ||
                       std::any_of(kOpenFormats.begin(), kOpenFormats.end(), is_format);
    return known ? dot : std::string::npos;
}

}  // namespace

std::string with_extension(const std::string& name, const std::string& ext) {
    // A name that has the extension already is kept whole: "net.v2.pel" is not "net.pel". A model
    // opened from its backup is saved as the model it backs up: "net.v2.peb" as "net.v2.pel".
    if (ends_with_nocase(name, "." + ext)) return name;
    if (ext == "pel" && ends_with_nocase(name, ".peb")) return pel_name(name);
    // A name that has a format's extension, the model's own above all, changes only that: "net.v2.pel"
    // exports as "net.v2.dxf", not over the export of net.pel, and a change of format and back
    // gives the name it started with.
    if (const std::size_t known = format_extension_point(name); known != std::string::npos)
        return name.substr(0, known + 1) + ext;
    const auto dot = extension_point(name);
    return (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + ext;
}

bool save_in_format(App& app, int row, const std::string& dir, const std::string& name) {
    if (row == 1) {
        return save_model_as(app, dir, name);
    }
    // The files as reading finds them, whatever the case of the typed name: an export replaces the
    // file that the dialog tested, not a twin beside it.
    const std::string file = resolve_name(dir + name);
    if (row >= 11) return printnet(app, file, row - 11);
    const ExportFormat format = kRowFormat[static_cast<std::size_t>(row)];
    // Straight into the files: the export of a large net (the matrix file above all) is not held in
    // memory, and the old files stay until the new ones are whole.
    SafeFileSink out(file);
    std::optional<SafeFileSink> times;
    if (format == ExportFormat::Ina) times.emplace(resolve_name(ina_time_file_name(file)));
    ExportStatus status = ExportStatus::Ok;
    {
        ProgressStrip strip(app.tk, "Exporting Model ...");
        const ExportSettings es{app.filename, app.settings.framec, app.editor_settings.arcwc};
        status =
            exportnet(app.net, format, es, out, times ? &*times : nullptr, [&](double f) { strip.show(f); });
    }
    bool written = status == ExportStatus::Ok && out.commit();
    if (written && times) written = times->commit();
    if (!written) ok(app.tk, 215, 205, "Can`t create file");
    return written;
}

void loadmenu(App& app) {
    pin_model_dir(app);
    FileDialog dialog(app, false);
    if (!dialog.run()) return;
    if (!save_edits(app)) return;
    open_model_file(app, app.path, dialog.name());
    redraw_model(app);
}

void savemenu(App& app) {
    pin_model_dir(app);
    FileDialog dialog(app, true);
    if (!dialog.run()) return;
    (void)save_in_format(app, dialog.format_row(), app.path, dialog.name());
}

}  // namespace quorla
