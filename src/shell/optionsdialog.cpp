// The "Options" dialog: every control changes its setting at once, so Ok and Cancel only close it.
#include <array>

#include "shell/drawing.h"
#include "shell/settings.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/lists.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

// Position and size of the dialog on the screen; the coordinates of the controls below are
// relative to it.
constexpr int kX = 122, kY = 95, kW = 395, kH = 290;
constexpr int kOkX = 10, kCancelX = 105, kButtonY = 250;
constexpr int kMiscX = 210, kMiscY = 40, kMiscStep = 15;
// The left groups start at 20 and so end at 202, leaving 8 pixels before the right group at
// kMiscX.
constexpr int kLeftW = 182;

// These texts are also the values: options_pass converts the chosen one to a number for scrfx, so
// each entry must be a plain integer.
const std::vector<std::string> kZooms{"10", "20", "50"};
// The order is the numbering of printertype, counted from 1: the first entry is 1 and "resident"
// is 9. Moving an entry changes what a stored number means.
const std::vector<std::string> kDevices{"Epson FX",  "NEC   P6",   "HP LJet",    "HP LJet3-5", "Gen. PCL5",
                                        "Gen. HPGL", "Gen. HPGL2", "PostScript", "resident"};
const std::vector<std::string> kPorts{"LPT1", "LPT2", "LPT3"};

/// The lists of one opening, positioned at the current settings.
struct OptionLists {
    // In these lists sel counts from 1 while chosen() counts from 0, which is why settings are
    // stored as chosen() + 1.
    ListState zoom{kZooms, 1, 0};
    ListState language;
    ListState device{kDevices, 1, 0};
    ListState port{kPorts, 1, 0};
};

void group_frames(Toolkit& tk) {
    // The left groups are a little wider than 175 pixels, so that "delay per event(s)" stays inside.
    framestr(tk, 20, 40, kLeftW, 45, "zoom");
    framestr(tk, 20, 95, kLeftW, 65, "animation speed");
    framestr(tk, 20, 170, kLeftW, 35, "help language");
    framestr(tk, 20, 215, kLeftW, 35, "print device");
    framestr(tk, kMiscX, kMiscY, 175, 238, "miscellaneous");
}

// The table pairs each label with the address of its flag, so a click changes the editor, shell or
// toolkit setting itself. The position in the table gives the row: the fifteenth box stands at 40
// + 14 * 15 = 250, inside the frame that ends at 278.
void misc_boxes(Toolkit& tk, const SettingsRefs& s) {
    EditorSettings& e = s.editor;
    Settings& sh = s.shell;
    const std::array<std::pair<const char*, bool*>, 15> boxes{{{"fast start & exit", &sh.faststartc},
                                                               {"open last file", &sh.oldfilec},
                                                               {"open last path", &sh.oldpathc},
                                                               {"auto place", &e.loadc},
                                                               {"icon quick info", &e.infoc},
                                                               {"show token color", &e.tokenc},
                                                               {"show arc   color", &e.arcc},
                                                               {"show arc  weight", &e.arcwc},
                                                               {"show place ratio", &e.markc},
                                                               {"show arrow shape", &e.arrc},
                                                               {"white elements", &e.selc},
                                                               {"white draw area", &e.drwc},
                                                               {"frame draw area", &sh.framec},
                                                               {"window shadow", &s.tk.colours.shadowc},
                                                               {"auto save .ini", &sh.saveinic}}};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        buttoncheck(tk, kMiscX, kMiscY + kMiscStep * static_cast<int>(i), boxes[i].first, *boxes[i].second);
    // Runs after the boxes, so the derived colours follow the flags as this pass leaves them.
    e.derive_colours(tk.colours.cedge1, tk.colours.cwindow);
}

/// One pass over the controls; true when the dialog closes.
bool options_pass(const SettingsRefs& s, Languages& langs, OptionLists& l) {
    Toolkit& tk = s.tk;
    EditorSettings& e = s.editor;
    group_frames(tk);
    selectbox(tk, 20, 60, l.zoom, 4, 3, 13);
    // Only the number changes here; the view's scale and scroll position follow in
    // view_takes_zoom, once the dialog is closed.
    s.view.scrfx = std::stoi(kZooms[static_cast<std::size_t>(l.zoom.chosen())]);
    buttoncheck(tk, 20, 40, "grid", e.rast);
    // The radio buttons work on an int while the setting is a single byte, hence the copy there
    // and back.
    int speedr = s.display.speedr;
    buttonradio(tk, 20, 95, {"delay per event(s)", "delay per atom (s)"}, speedr, true);
    s.display.speedr = static_cast<std::uint8_t>(speedr);
    (void)number_field(tk, 20, 130, s.display.viewspeed, 20, 10, 0, 1e30);
    // Without any language there is no row to index files with, so the list is not shown and the
    // help file stays as it is.
    if (langs.nlang() > 0) {
        selectbox(tk, 20, 175, l.language, 10, langs.nlang(), 13);
        langs.lang = l.language.chosen() + 1;
        tk.helpfile = langs.files[static_cast<std::size_t>(l.language.chosen())];
    }
    selectbox(tk, 20, 220, l.device, 10, 9, 13);
    tk.printer.printertype = l.device.chosen() + 1;
    // The port is stored only when the row changes. A port of 5 is shown as row 1, and storing the
    // row at every pass would turn it into 1 unasked.
    const int port_before = l.port.chosen();
    selectbox(tk, 124, 220, l.port, 4, 3, 13);
    if (l.port.chosen() != port_before) tk.printer.printerport = l.port.chosen() + 1;
    misc_boxes(tk, s);
    buttonact(tk, kOkX, kButtonY, 80, 20, "Ok");
    buttonact(tk, kCancelX, kButtonY, 80, 20, "Cancel");
    if (tk.input.key == Key::Escape) tk.dialog.act = Act::Cancel;
    return tk.dialog.act == Act::Ok || tk.dialog.act == Act::Cancel;
}

}  // namespace

// The lists are built outside the lambda, because run_dialog calls it again for each pass and the
// chosen rows must last between passes.
void options_dialog(const SettingsRefs& s, Languages& langs) {
    Toolkit& tk = s.tk;
    OptionLists l;
    l.zoom.sel = zoom_row(s.view.scrfx);  // the zoom the net is shown at, whatever changed it
    l.language.entries = langs.alang;
    // A language number outside the list, such as 4 with three languages, falls back to the first.
    l.language.sel = langs.lang >= 1 && langs.lang <= langs.nlang() ? langs.lang : 1;
    l.device.sel = tk.printer.printertype;
    // A port beyond LPT3 read from the settings file stays until another port is chosen.
    l.port.sel = tk.printer.printerport <= 3 ? tk.printer.printerport : 1;
    // An Ok or Cancel left over from an earlier dialog would otherwise close this one on its first
    // pass.
    tk.dialog.act = 0;
    tk.dialog.first = true;
    tk.input.key = Key::None;  // the key that chose the row is not the dialog's
    run_dialog(tk, DialogFrame{kX, kY, kW, kH, "Options", true}, [&] {
        default_font(tk);
        return options_pass(s, langs, l);
    });
    // The closing button is cleared, so that the caller does not find it still set.
    tk.dialog.act = 0;
}

}  // namespace quorla
