// The controls every dialog is built from. A control keeps no state of its own: the dialog calls it
// once per pass, and it draws itself, tests the last event in `key` against its area or hot letters,
// and writes its result into the caller's variable or into `act`. Coordinates are window-relative.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

namespace quorla {

/// Codes that buttons leave in `act`: the lower-case form of their last capital.
namespace Act {
inline constexpr int Ok = 111;      // "Ok"
inline constexpr int Cancel = 99;   // "Cancel"
inline constexpr int Edited = 13;   // an input field's editing ended
inline constexpr int ListRow = 10;  // a list row was clicked
inline constexpr int ListEnter = 11;
inline constexpr int ListEscape = 12;
inline constexpr int ListOutside = 14;
}  // namespace Act

/// Square glyph button (slider arrows and thumb); ch 0 gives a red body.
void button(Toolkit& tk, int x, int y, int w, int h, char ch, bool pressed);
/// Caption button with the hot letters of its caption underlined.
void buttonstr(Toolkit& tk, int x, int y, int w, int h, std::string_view caption, bool pressed);
/// The 80 x 20 "Ok" button with its tick and the "Cancel" button with its cross.
void buttonok(Toolkit& tk, int x, int y, bool pressed);
void buttonesc(Toolkit& tk, int x, int y, bool pressed);

/// The dialog button: fires on a press in its area or on a hot letter, waits for the release, and
/// sets act to its code. "Ok" and "Cancel" are drawn with their glyphs.
void buttonact(Toolkit& tk, int x, int y, int w, int h, std::string_view caption, int& act);
inline void buttonact(Toolkit& tk, int x, int y, int w, int h, std::string_view caption) {
    buttonact(tk, x, y, w, h, caption, tk.dialog.act);
}
/// The code a button of this caption leaves in act.
int button_code(std::string_view caption);

/// Check box: a press on its square inverts b.
void buttoncheck(Toolkit& tk, int x, int y, std::string_view label, bool& b);
/// Radio group of labels.size() items; vertical when stacked, else side by side.
void buttonradio(Toolkit& tk, int x, int y, const std::vector<std::string>& labels, int& sel, bool stacked);

/// Scroll bar; true when pos changed on a pass after the first, so the caller redraws its contents.
bool slider(Toolkit& tk, int x, int y, int w, int h, int& pos, int visible, int total, int id);

/// Input colours of a field.
struct FieldColours {
    std::uint8_t bg, cursor, fg;
};
FieldColours input_colours(const Toolkit& tk);

/// One-line edit field of wchars characters. It starts editing on a click on it (and draws itself on
/// the first pass); editing ends on Enter, Esc (sets tk.dialog.esc) or a press outside, and sets act 13.
/// Without keepblanks the edited text is cut before its first blank; a text that is only shown stays
/// whole. File names keep their blanks. True when it edited on this call.
bool input(Toolkit& tk, int x, int y, std::string& s, int wchars, FieldColours colours, bool keepblanks);

/// A validated number field: shows value, and takes an edited text only when it is a number within
/// [min, max]; otherwise the stored value stays and is shown again. Returns true when value changed.
bool number_field(Toolkit& tk, int x, int y, double& value, int wchars, int digits, double min, double max);

/// A validated field for a whole number: an edited number within [min, max] is rounded to the
/// nearest whole number (halves to even) and taken when that lies within the range too, and within
/// what value holds. The field then shows what is stored. Returns true when value changed.
bool whole_number_field(Toolkit& tk, int x, int y, std::int64_t& value, int wchars, int digits, double min,
                        double max);

/// Rules for a file-name field.
struct FileNameRule {
    std::string fallback;     // an emptied field is refilled with this name
    std::string forced_ext;   // when set (".pcx"), a name without it takes it after its first point
    std::string default_ext;  // when set, a typed name without extension gets this one
    int wchars = 12;
};
/// A file-name field: the typed name stays in `name` (held by the dialog) until the dialog ends, and
/// is shown and kept whole, blanks and all.
void file_name_field(Toolkit& tk, int x, int y, std::string& name, const FileNameRule& rule);
/// The name as the rule makes it.
std::string apply_name_rule(std::string name, const FileNameRule& rule);

}  // namespace quorla
