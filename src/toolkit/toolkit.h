// The toolkit's state: the host, the screen, the poll and everything the dialogs share. One instance,
// owned by the application and passed by reference.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/screen.h"
#include "toolkit/colours.h"
#include "toolkit/window_stack.h"

namespace quorla {

/// The poll's state: the last event code and where the mouse was.
struct InputState {
    int key = 0;                                   // the last event code (see Key)
    int mx = 0, my = 0;                            // screen position of the last button event
    int mouse_clicked_x = 0, mouse_clicked_y = 0;  // copies made by every mouse_action; hit tests use them
    int mousex = 0, mousey = 0;                    // mx, my relative to the viewport, set by pressed
    std::int64_t mt = -1000;                       // ticks at the last press, for double clicks
    std::int64_t idlestart = 0;                    // ticks when the idle period began; 0 = not started
    bool recur = true;                             // false while a global hot key is served
    bool sleepenable = true;                       // the screen saver may start by itself
    int buttons = 0;                   // button mask after the events taken so far (1 left, 2 right)
    int pointer_x = 0, pointer_y = 0;  // pointer position after the events taken so far
    int cursor_level = -1;             // pointer visibility counter; visible at 0
    std::int64_t held_since_ms = -1;   // when the buttons became held, for the repeat pace
    std::int64_t last_held_ms = -1;    // the last held poll delivered
    std::deque<InputEvent> pending;    // events taken from the host but not yet handled
    bool close_requested = false;      // the window's close button was pressed
    bool double_click = false;         // the Enter in key is the second press of a double click
};

/// Event codes in `key` that are not characters.
namespace Key {
inline constexpr int LeftPress = 0;
inline constexpr int RightPress = -1;
inline constexpr int LeftRelease = -2;
inline constexpr int RightRelease = -3;
inline constexpr int LeftDouble = -4;
inline constexpr int RightDouble = -5;
inline constexpr int LeftHeld = -6;
inline constexpr int RightHeld = -7;
inline constexpr int BothHeld = -8;
inline constexpr int Released = -10;
inline constexpr int None = 255;
inline constexpr int Consumed = 256;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int CtrlP = 16;
inline constexpr int CtrlQ = 17;
inline constexpr int CtrlS = 19;
inline constexpr int F1 = -59;
inline constexpr int F2 = -60;
inline constexpr int F4 = -62;
inline constexpr int F7 = -65;
inline constexpr int F10 = -68;
inline constexpr int Home = -71;
inline constexpr int Up = -72;
inline constexpr int PgUp = -73;
inline constexpr int Left = -75;
inline constexpr int Right = -77;
inline constexpr int End = -79;
inline constexpr int Down = -80;
inline constexpr int PgDn = -81;
inline constexpr int Ins = -82;
inline constexpr int Del = -83;
inline constexpr int CtrlEnd = -117;
inline constexpr int CtrlPgDn = -118;
inline constexpr int CtrlHome = -119;
inline constexpr int CtrlPgUp = -132;
inline constexpr int AltP = -25;
inline constexpr int AltH = -35;
inline constexpr int AltC = -46;
}  // namespace Key

/// How the program ends: thrown by `bye` and by failed start-up checks, caught in main. It unwinds
/// the nested dialogs; nothing else is thrown.
struct ProgramExit {
    int code = 0;
};

/// What `bye` needs to know of the rest of the program.
struct ExitOptions {
    bool skip_animation = false;  // command-line arguments or "fast start & exit"
};

/// State the controls share between the passes of a dialog.
struct DialogState {
    int act = 0;                       // the code of the button that fired last (its lower-case hot letter)
    bool first = false;                // the first pass of a dialog: controls only draw themselves
    bool first2 = false;               // a combo box's list handles the current event before it waits
    bool esc = false;                  // an input field was left with Esc
    std::array<int, 11> slider_pos{};  // where slider id 1..10 was last drawn
    bool cursorshown = true;           // the input cursor's blink phase
};

/// The menu bar's position.
struct MenuState {
    int pmen = 1;          // the highlighted title
    int oldpme = 1;        // the title highlighted on the previous pass; a submenu's own title
    std::string pmenname;  // the title last chosen, prefix of the submenu help topics
    int xmen = -40;        // pixel offset of the titles
    int lit = 0;           // the title whose bar is drawn highlighted, 0 when none is
};

/// The print device and port of the settings.
struct PrinterSettings {
    int printertype = 4;  // 1 Epson FX, 2 NEC P6, 3..5 PCL, 6 HPGL, 7 HPGL2, 8 PostScript, 9 resident
    int printerport = 1;  // 1..5: LPT1, LPT2, LPT3, COM1, COM2
};

struct Toolkit {
    explicit Toolkit(Host& h) : host(h) {}
    Host& host;
    Screen screen;
    InputState input;
    ColourScheme colours;
    ExitOptions exit_options;
    std::int64_t start_ms = 0;               // host clock at start
    std::int64_t start_ticks = 0;            // ticks since midnight at start
    std::uint64_t shown_generation = ~0ull;  // the screen generation last presented
    std::int64_t last_present_ms = 0;
    std::vector<std::string> work_files;  // files this run created and erases at its end
    /// The window's close button: acts as File/Quit once the shell sets it; `bye` otherwise.
    std::function<void()> on_close;
    /// Global hot keys Ctrl-P, Alt-P (hardcopy) and Alt-C (photo), set once the toolkit's printing stands.
    std::function<void(int key)> on_hotkey;
    WindowStack windows;                   // the open windows, slot 0 the whole screen
    DialogState dialog;                    // act, first and the controls' memories
    PrinterSettings printer;               // the print device
    MenuState menu;                        // the menu bar
    int progwin = 0;                       // the progress strip's window, 0 while none is open
    int pcx_mode = 1;                      // the photo dialog's mode: 0 black and white, 1 colour
    std::string photo_dir;                 // where the photo dialog writes: the model directory
    std::string basedir;                   // the program's directory, with the help files
    std::string helpfile = "English.hlp";  // the help file of the chosen language
    std::string search_text;               // the text editor's last search
    std::string help_loaded;               // the help file whose text help_text holds
    std::vector<std::string> help_text;    // the help text, loaded once a run, with its unsaved edits
};

}  // namespace quorla
