// Damaged settings, table and help files: each is read without harm, the program goes on with sane
// values, and the damaged file stays as it was until the user saves over it.
#include <cmath>

#include "endurance/damage.h"
#include "shell/app_fixture.h"
#include "shell/install.h"
#include "shell/modelio.h"
#include "shell/settings.h"
#include "toolkit/help.h"

namespace quorla::testing {
namespace {

struct Damaged : ShellApp {
    /// Gives the script's leftover steps to the program: a message that did not show leaves its key.
    void drain() {
        while (host.steps_left() > 0) (void)pressed(tk);
    }
};

TEST_F(Damaged, SettingsFileGivesSaneSettingsAndStaysUntilSaved) {
    const std::string good = settings_text(app.settings_refs(), "m.pel", dir);
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        const std::string bytes = d.make(good);
        put_file(dir + kSettingsFile, bytes);
        shell_start_stages(app, {"none.pel"});  // an argument: no logo
        const int zoom = app.view.scrfx;
        EXPECT_TRUE(zoom == 10 || zoom == 20 || zoom == 50);
        EXPECT_LE(app.engine.display.speedr, 1);
        EXPECT_TRUE(std::isfinite(app.engine.display.viewspeed) && app.engine.display.viewspeed >= 0);
        EXPECT_TRUE(tk.printer.printertype >= 1 && tk.printer.printertype <= 9);
        EXPECT_TRUE(tk.printer.printerport >= 1 && tk.printer.printerport <= 5);
        EXPECT_FALSE(tk.helpfile.empty());
        EXPECT_LE(tk.helpfile.size(), 20u);
        EXPECT_TRUE(directory_exists(app.path));
        EXPECT_EQ(file_text(dir + kSettingsFile), bytes);
        // What is saved then reads back as the settings in force.
        ASSERT_TRUE(saveini(app.settings_refs(), app.filename, app.path));
        const std::string saved = file_text(dir + kSettingsFile);
        EXPECT_EQ(split_lines(saved).size(), 24u);
        read_settings(saved, app.settings_refs());
        EXPECT_EQ(settings_text(app.settings_refs(), app.filename, app.path), saved);
    }
}

TEST_F(Damaged, TableFileIsRefusedOrSampledWithinItsRange) {
    // The three modes of one table, continuous, discrete and sequential, as delays and as a weight.
    put_file(dir + "m.pel",
             "p A 9 f x1 y1\r\nm 0 3\r\n"
             "t a cshape(0,0,0) x2 y1\r\nv A k(1) 0\r\nz A cshape(1,1,1) 0\r\n"
             "t b cshape(0,0,1) x2 y2\r\nv A k(1) 0\r\nz A k(1) 0\r\n"
             "t c cshape(0,0,2) x2 y3\r\nv A k(1) 0\r\nz A k(1) 0\r\n");
    const std::string good = "1 1\r\n2 3\r\n5 1\r\n";
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        const std::string bytes = d.make(good);
        put_file(dir + "shape.dis", bytes);
        host.key(13);  // closes the syntax error of a table that cannot be used
        const bool loaded = open_model_file(app, dir, "m.pel");
        EXPECT_EQ(loaded, host.steps_left() > 0);
        drain();
        EXPECT_EQ(file_text(dir + "shape.dis"), bytes);
        if (!loaded) {
            EXPECT_EQ(app.net.ntra(), 0u);
            continue;
        }
        EXPECT_LE(app.net.table[1].points.size(), std::size_t(kMaxTablePoints));
        app.engine.steptyp = StepType::RunFast;
        Comp before = app.engine.time;
        for (int i = 0; i < 2000 && app.engine.eos == RunEnd::Running; ++i) {
            app.engine.timestep(false);
            ASSERT_GE(app.engine.time, before);
            before = app.engine.time;
        }
    }
}

TEST_F(Damaged, HelpFileIsShownAndNotWritten) {
    const std::string good = "0. CONTENTS\r\n===========\r\nFILE\r\n====\r\nThe File menu.\r\n";
    for (const Damage& d : damages()) {
        SCOPED_TRACE(d.name);
        const std::string bytes = d.make(good);
        put_file(dir + tk.helpfile, bytes);
        tk.help_text.clear();
        tk.help_loaded.clear();
        host.key(27);  // leaves the viewer
        help(tk, "FILE");
        EXPECT_TRUE(host.finished()) << "the viewer did not open";
        drain();
        EXPECT_EQ(file_text(dir + tk.helpfile), bytes);
    }
    // No help file: nothing is shown, and nothing is made.
    std::filesystem::remove(dir + tk.helpfile);
    tk.help_text.clear();
    tk.help_loaded.clear();
    help(tk, "FILE");
    EXPECT_FALSE(file_exists(dir + tk.helpfile));
}

}  // namespace
}  // namespace quorla::testing
