// Draws every kind of control, menu, list, window and plot of the toolkit and writes each picture as a
// PPM file into the folder given, so that they can be looked at. Not a test: run it by hand.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "support/scripted_host.h"
#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "toolkit/editor.h"
#include "toolkit/lists.h"
#include "toolkit/menus.h"
#include "toolkit/photo.h"
#include "toolkit/plots.h"
#include "toolkit/poll.h"
#include "toolkit/progress.h"
#include "toolkit/textout.h"
#include "toolkit/windows.h"

namespace quorla {
namespace {

// All pictures share one scripted host and one toolkit. Most methods queue their events first and
// then call something that blocks until the script closes it, so the shot has to be a step of the
// script, taken while the control is still open. The host is declared before tk because tk is
// built from a reference to it.
struct Gallery {
    test::ScriptedHost host;
    Toolkit tk{host};
    std::string dir;

    // The header states 640 by 480, so to_rgb has to deliver 921600 bytes, three for each pixel.
    // The folder must exist beforehand, since a stream creates files but no folders.
    void shot(const std::string& name) {
        std::vector<std::uint8_t> rgb;
        tk.screen.to_rgb(rgb);
        std::ofstream f(dir + "/" + name + ".ppm", std::ios::binary);
        f << "P6\n640 480\n255\n";
        f.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    }
    // Gives a picture a clean ground. The full viewport comes first so that the bar's coordinates
    // count from the screen's corner. Titles are numbered from 1, hence the blank entry 0; the
    // false flag falls on Test.
    void desktop() {
        tk.screen.set_full_viewport();
        tk.screen.set_fill_style(FillPattern::Solid, 15);
        tk.screen.bar(0, 0, 639, 479);
        MenuBar bar{{"", "File", "Test", "Solve", "Options", "Help"}, {true, true, false, true, true, true}};
        setmenu(tk, bar);
    }

    void controls() {
        desktop();
        bool a = true, b = false;
        int sel = 1, pos = 3;
        std::string text = "queue.pel";
        // The chosen entry is top + sel, counted from 1: 2 with top 0 is "solid".
        ListState kinds{{"none", "solid", "dotted", "center", "dashed"}, 2, 0};
        // File names are padded to eight characters before the point so that the endings line up,
        // as directory rows are.
        ListState files{{"..", "MODELS", "ab      .pel", "queue   .pel", "server  .pel", "shop    .pel",
                         "two     .pel", "three   .pel", "four    .pel", "five    .pel"},
                        3,
                        0};
        std::string file = "queue   .pel";
        double number = 2.5;
        host.after(100).then([&] { shot("controls"); }).key(Key::Escape);
        // The body runs once for every pass of the dialog: it handles and draws all controls, and
        // its return value tells whether the dialog is finished.
        run_dialog(tk, {40, 40, 560, 400, "Controls"}, [&] {
            framestr(tk, 30, 45, 200, 90, "options");
            buttoncheck(tk, 30, 45, "show grid", a);
            buttoncheck(tk, 30, 60, "auto place", b);
            buttonradio(tk, 30, 95, {"FIFO", "LIFO", "RANDOM"}, sel, false);
            outstr(tk, 30, 150, "name", tk.colours.cframe, no_bar);
            (void)input(tk, 80, 150, text, 12, input_colours(tk), false);
            outstr(tk, 30, 180, "delay", tk.colours.cframe, no_bar);
            (void)number_field(tk, 80, 180, number, 6, 3, 0, 100);
            selectbox(tk, 80, 215, kinds, 10, 4, 13);
            selectbox2(tk, 280, 45, files, 12, 8, 13, file, true);
            // Both sliders work on the same pos, so they need different numbers, 5 and 6, to be
            // told apart.
            slider(tk, 30, 250, 200, 15, pos, 5, 20, 5);
            slider(tk, 250, 190, 15, 150, pos, 5, 20, 6);
            buttonact(tk, 300, 330, 80, 20, "Ok");
            buttonact(tk, 400, 330, 80, 20, "Cancel");
            buttonact(tk, 30, 330, 80, 20, "saVe");
            buttonact(tk, 120, 330, 80, 20, "pHoto");
            for (int i = 0; i < 4; ++i)
                button(tk, 30 + 20 * i, 290, 15, 15, static_cast<char>(i == 3 ? 0 : 30 + i), i == 1);
            // The combo box takes Esc from the keyboard and leaves it as its act.
            return tk.dialog.act == Act::Cancel || tk.dialog.act == Act::ListEscape;
        });
    }

    void menus() {
        desktop();
        MenuBar bar{{"", "File", "Test", "Solve", "Options", "Help"}, {true, true, false, true, true, true}};
        // Save, entry 3, starts highlighted. The fifth entry is a separator because of its first
        // character, and the false flag falls on Print.
        SubMenu file{{"New", "Open ...", "Save", "Save As ...",
                      std::string(1, separator_code) + "------------", "Print", "eXport ...", "Quit  Ctrl-Q"},
                     {true, true, true, true, true, false, true, true},
                     3,
                     0,
                     14};
        // No getmenu runs here to pick a title, so both fields are set by hand to File before its
        // submenu is opened and run.
        tk.menu.pmen = tk.menu.oldpme = 1;
        host.after(100).then([&] { shot("menu_file"); }).key(Key::Escape);
        setsub(tk, menpos(bar, 1), file);
        (void)getsub(tk, bar, file);
        // Puts back what setsub covered; without it the first submenu would still stand in the
        // next picture.
        takesub(tk);
        SubMenu longer;
        longer.wchars = 12;
        // More entries than one page shows, so the PgDn below brings up a scrolled submenu for the
        // shot.
        for (int i = 1; i <= 25; ++i) longer.entries.push_back("entry " + std::to_string(i));
        host.key(Key::PgDn).after(100).then([&] { shot("menu_long"); }).key(Key::Escape);
        tk.menu.pmen = tk.menu.oldpme = 4;
        setsub(tk, menpos(bar, 4), longer);
        (void)getsub(tk, bar, longer);
        takesub(tk);
    }

    void dropdown() {
        desktop();
        ListState kinds{{"none", "solid", "dotted", "center", "dashed", "bold solid", "bold dotted"}, 2, 0};
        // Key 25, Ctrl-Y, opens the list. One Escape is for the open list and one for the dialog,
        // whose body ends only if Escape is still in input.key after selectbox.
        host.key(25).after(200).then([&] { shot("dropdown_open"); }).key(Key::Escape).key(Key::Escape);
        run_dialog(tk, {150, 120, 300, 200, "Drop-down"}, [&] {
            // Five rows for seven entries, so the list can scroll. A negative row count would open
            // it upwards.
            selectbox(tk, 30, 40, kinds, 12, 5, 13);
            return tk.input.key == Key::Escape;
        });
    }

    void boxes() {
        desktop();
        // Two shots of the same box, before and after Right moves the focus; the Escape queued
        // next closes it.
        host.after(100)
            .then([&] {
                std::fprintf(stderr, "cancel shot\n");
                shot("cancel_box");
            })
            .key(Key::Right)
            .after(100)
            .then([&] { shot("cancel_focus"); });
        host.key(Key::Escape);
        std::fprintf(stderr, "steps %zu\n", host.steps_left());
        const bool c = cancel(tk, 215, 200, "SAVE EDITS ?");
        // Steps still left here would go to the next call that reads input.
        std::fprintf(stderr, "steps %zu %d\n", host.steps_left(), c);
        // The progress window waits for no input, so its shots are taken directly, without a
        // script.
        saveprogress(tk, "Saving Model ...");
        setprogress(tk);
        showprogress(tk, 0.62);
        shot("progress");
        takeprogress(tk);
        saveprogress(tk, "Analysing ...");
        timeprogress(tk, 12.7);
        shot("progress_time");
        takeprogress(tk);
    }

    void editor() {
        desktop();
        std::vector<std::string> lines;
        for (int i = 1; i <= 30; ++i)
            lines.push_back("place p" + std::to_string(i) + " cap 10 fifo  x" + std::to_string(i * 3) +
                            " y40");
        lines[3] += std::string(80, '-') + " beyond";
        (void)write_file_safely(dir + "/edit.pel", text_file(lines));
        host.key(Key::Down).key(2).key(Key::Down).key(Key::Down).key(Key::End).key(11).type("k");
        host.after(100).then([&] { shot("editor"); });
        // This Escape is for what F2 opened, the one queued after it for the editor itself.
        host.key(Key::F2).after(100).then([&] { shot("editor_saveas"); }).key(Key::Escape);
        host.key(Key::Escape);
        EditRequest r;
        r.title = "EDIT";
        r.dir = dir + "/";
        r.name = "edit.pel";
        (void)editfile(tk, r);
    }

    void photo() {
        desktop();
        host.after(100).then([&] { shot("photo_dialog"); }).key(Key::Escape);
        pcxmenu(tk);
        host.after(100).then([&] { shot("message"); }).key(Key::Enter);
        ok(tk, 220, 210, "Printer not ready");
    }

    // Points and curves are both counted from 1: curve[i][c] is point i of curve c. The values lie
    // between 0 and 2c, so curve 3 just fits the axis that ends at 6.
    void plots() {
        CurveStore cs;
        for (int c = 1; c <= 3; ++c) {
            cs.curvepoints[static_cast<std::size_t>(c)] = 21;
            cs.curvemaxx[static_cast<std::size_t>(c)] = 10;
            for (int i = 1; i <= 21; ++i)
                cs.curve[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] =
                    static_cast<float>(c * (1 + std::sin(i / 3.0 + c)));
        }
        // The formula never goes below 0, so this is the only negative point handed to plot2.
        cs.curve[8][2] = -1;
        desktop();
        savewindow(tk, 20, 30, 600, 440, true);
        plot2(tk, cs, 60, 40, 500, 160, {0, 10, 10, "time"}, {0, 6, 6, "queue length"}, 3, false);
        // Curve 1 is reused for the bars, 2 3 4 1 2 3 4 1 before the fifth becomes -1. This must
        // come after plot2 has drawn it.
        for (int c = 1; c <= 8; ++c) cs.curve[static_cast<std::size_t>(c)][1] = static_cast<float>(c % 4 + 1);
        cs.curve[5][1] = -1;
        plotb(tk, cs, 60, 250, 240, 150, {1, 8, 8, "places"}, {0, 4, 8, "mean marking"}, 8);
        for (int kind = 1; kind <= 12; ++kind)
            dot(tk, 330 + 20 * kind, 400, kind, cs.curvecol[static_cast<std::size_t>(1 + kind % 10)]);
        shot("plot2_plotb");
        restorewindow(tk);
        // An 11 by 11 surface with values between 1 and 9, inside the axis from 0 to 10. It also
        // overwrites both -1 entries.
        for (int j = 1; j <= 11; ++j)
            for (int k = 1; k <= 11; ++k)
                cs.curve[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] =
                    static_cast<float>(5 + 4 * std::sin(j / 2.0) * std::cos(k / 3.0));
        savewindow(tk, 20, 30, 600, 440, true);
        plot3(tk, cs, 60, 60, 480, 330, {0, 1, 10, "depth"}, {0, 20, 10, "rate"}, {0, 10, 5, "throughput"},
              false, 1);
        shot("plot3");
        restorewindow(tk);
    }
};

}  // namespace
}  // namespace quorla

// The counts on stderr show the script steps left before the next picture; 0 means that the
// earlier ones used up theirs. Without an argument the pictures go to the current folder.
int main(int argc, char** argv) {
    quorla::Gallery g;
    g.dir = argc > 1 ? argv[1] : ".";
    quorla::start_clock(g.tk);
    g.controls();
    std::fprintf(stderr, "menus %zu\n", g.host.steps_left());
    g.menus();
    std::fprintf(stderr, "dropdown %zu\n", g.host.steps_left());
    g.dropdown();
    std::fprintf(stderr, "boxes %zu\n", g.host.steps_left());
    g.boxes();
    std::fprintf(stderr, "editor %zu\n", g.host.steps_left());
    g.editor();
    g.photo();
    g.plots();
    std::printf("pictures written to %s\n", g.dir.c_str());
    return 0;
}
