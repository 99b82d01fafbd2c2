// The start-up checks with their stage file, and the orderly end of the program.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "base/text.h"
#include "platform/files.h"
#include "toolkit/exit.h"
#include "toolkit/poll.h"
#include "toolkit/printer.h"

namespace quorla {
namespace {

constexpr const char* stage_file = "quorla.err";
/// The names that the stage file holds, one at a time, the start-up stages in their order.
constexpr std::array<std::string_view, 9> stage_names{
    "Processor error",          "Memory error",  "Mouse error",
    "Keyboard interrupt error", "Graphic error", "Ini-file error",
    "Language error",           "Logo error",    "Array error"};
constexpr long least_free_block = 138000;

/// Palette entry i takes the colour register of this table: the bright colours sit at 56 to 63.
constexpr std::array<std::uint8_t, 16> palette_table{0, 1, 2, 3, 4, 5, 6, 7, 56, 57, 58, 59, 60, 61, 62, 63};

/// A processor that runs this program is always able enough.
bool Is286Able() { return true; }

void wait_for_key_on_terminal() {
    if (!::isatty(STDIN_FILENO)) return;
    std::cout << std::flush;
    std::getchar();
}

/// Switches the new screen to its start state: the palette table, background 0, the default font.
void graphic_start(Screen& s) {
    for (int i = 0; i < 16; ++i) s.set_palette(i, palette_table[i]);
    s.set_bk_color(0);
    s.set_text_style(Font::Default, TextDirection::Horizontal, 0);
    s.set_full_viewport();
}

/// The closing animation: the screen closes from top and bottom, then the middle rows from both sides.
void closing_animation(Toolkit& tk) {
    Screen& s = tk.screen;
    mouse_cursor(tk, false);
    s.set_full_viewport();
    s.set_write_mode(WriteMode::Copy);
    s.set_line_style(LineStyle::Solid, 0xFFFF, 1);
    s.set_color(tk.colours.cframe);
    for (int i = 0; i <= 238; ++i) {
        s.line(0, i, Screen::max_x, i);
        s.line(0, Screen::max_y - i, Screen::max_x, Screen::max_y - i);
        if (i % 4 == 0) show_frame(tk, true);
    }
    for (int i = 0; i <= 319; ++i) {
        for (int y : {239, 240}) {
            s.line(0, y, i, y);
            s.line(Screen::max_x - i, y, Screen::max_x, y);
        }
        if (i % 6 == 0) show_frame(tk, true);
    }
    s.set_color(tk.colours.cedge1);
    s.rectangle(319, 239, 320, 240);
    show_frame(tk, true);
    delay(tk, 1000);
    s.rectangle(319, 239, 320, 240);
    s.set_color(tk.colours.cframe);
    show_frame(tk, true);
}

/// True when the stage file may be written or erased: there is none, or it is one that this program
/// leaves, a plain file that names a stage. Any other file of its name, a link above all, is not the
/// program's, and stays as it is.
bool stage_file_is_ours() {
    if (!name_taken(stage_file)) return true;
    std::error_code ec;
    if (std::filesystem::is_symlink(stage_file, ec)) return false;
    constexpr std::uintmax_t kLongestStageFile = 64;  // a larger file is not read to tell
    const std::uintmax_t size = std::filesystem::file_size(stage_file, ec);
    if (ec || size > kLongestStageFile) return false;
    const std::optional<std::string> text = read_file(stage_file);
    if (!text) return false;
    const std::string_view line = std::string_view(*text).substr(0, text->find_first_of("\r\n"));
    return std::find(stage_names.begin(), stage_names.end(), line) != stage_names.end() &&
           blank_text(std::string_view(*text).substr(line.size()));
}

}  // namespace

void announce_stage(const std::string& stage) {
    // The stage file is best effort: a directory that cannot be written must not stop the program.
    if (!stage_file_is_ours()) return;
    // Whole or not at all: another start in this folder reads only stage files, never a mix of two.
    (void)write_file_safely(stage_file, stage + "\r\n");
}

void finish_stages() {
    if (stage_file_is_ours()) erase_file(stage_file);
}

void startup_failure(const std::string& message, const std::string& cause) {
    std::cout << "\x1b[2J\x1b[H" << message << '\n';
    if (!cause.empty()) std::cout << cause << '\n';
    wait_for_key_on_terminal();
    throw ProgramExit{1};
}

std::unique_ptr<Toolkit> initwin(const BuildConfig& config,
                                 const std::function<std::unique_ptr<Host>(std::string& cause)>& make_host,
                                 std::unique_ptr<Host>& host_out) {
    announce_stage("Processor error");
    if (!Is286Able()) startup_failure("You need at least an 80286 to run Quorla !");
    announce_stage("Memory error");
    if (config.largest_free_block < least_free_block)
        startup_failure(
            config.pmode ? "You need at least 905 KB free Base+XMS memory to run Quorla in Protected Mode !"
                         : "You need at least 500 KB free memory to run Quorla in Real Mode !");
    // A desktop always has a pointer, and keys arrive as events: these two stages cannot fail here.
    announce_stage("Mouse error");
    announce_stage("Keyboard interrupt error");
    announce_stage("Graphic error");
    std::string cause;
    host_out = make_host(cause);
    if (!host_out) startup_failure("You need VGA to run Quorla !", cause);
    auto tk = std::make_unique<Toolkit>(*host_out);
    graphic_start(tk->screen);
    start_clock(*tk);
    install_hotkeys(*tk);  // Ctrl-P, Alt-P and Alt-C from every dialog
    return tk;
}

void bye(Toolkit& tk) {
    if (!tk.exit_options.skip_animation) closing_animation(tk);
    throw ProgramExit{0};
}

int finish_exit(Toolkit* tk, int code) {
    if (code == 0) std::cout << "Have a nice day !" << std::endl;
    if (tk) {
        tk->host.tone(0);
        for (const std::string& file : tk->work_files) erase_file(file);
        tk->work_files.clear();
    }
    return code;
}

}  // namespace quorla
