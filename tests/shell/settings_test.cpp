// The settings file: what is written, what is read back, and lines that are short, empty or wrong.
#include "shell/settings.h"

#include "shell/shell_support.h"
#include "support/scripted_host.h"

namespace quorla::testing {
namespace {

/// A complete set of settings, each at its default.
struct AllSettings {
    test::ScriptedHost host;
    // Built from the host, so it must stay declared after it: members are initialised in
    // declaration order.
    Toolkit tk{host};
    Settings shell;
    EditorSettings editor;
    DisplaySettings display;
    View view;
    // Refers to this object's own members, so reading through it changes them; it must not be used
    // once the object is gone.
    SettingsRefs refs() { return SettingsRefs{shell, editor, view, display, tk}; }
    // The model name and folder are fixed, so two texts differ only where the settings differ.
    std::string text() { return settings_text(refs(), "m.pel", "/d/"); }
};

struct SettingsFile : ::testing::Test {
    AllSettings all;
    // These short names refer into `all`, which must therefore be declared first.
    Toolkit& tk = all.tk;
    Settings& s = all.shell;
    EditorSettings& e = all.editor;
    /// The lines of a file written with every setting at its default.
    static std::vector<std::string> default_lines() {
        // A fresh object rather than the fixture's, so what a test has changed already does not
        // get into the defaults.
        AllSettings fresh;
        return split_lines(fresh.text());
    }
};

TEST_F(SettingsFile, DefaultsAreWrittenInFileOrder) {
    // Entry i is line i + 1 of the file, and the tests below pick lines by that position: 2 is the
    // zoom, 4 the delay, 9 and 10 the printer's type and port, 11 the help file, 16 fast start.
    const std::vector<std::string> expected = {"TRUE",  "10",    "0",    "0",     "TRUE",        "TRUE",
                                               "TRUE",  "FALSE", "4",    "1",     "English.hlp", "FALSE",
                                               "m.pel", "FALSE", "/d/",  "FALSE", "TRUE",        "FALSE",
                                               "FALSE", "TRUE",  "TRUE", "FALSE", "TRUE",        "TRUE"};
    EXPECT_EQ(default_lines(), expected);
}

TEST_F(SettingsFile, EveryChangedSettingSurvivesWritingAndReading) {
    // Each value set from here on differs from its default, so a line the reader skipped would
    // show up as a default in the second text.
    e.rast = false, all.view.scrfx = 50, all.display.speedr = 1, all.display.viewspeed = 0.25;
    e.loadc = e.infoc = e.tokenc = false, e.arcc = true, s.oldfilec = true;
    s.oldpathc = true, s.faststartc = true, s.saveinic = false, e.markc = true;
    e.arcwc = true, e.arrc = false, e.drwc = false, e.selc = true, s.framec = false;
    tk.printer = {8, 3};
    tk.helpfile = "german.hlp";
    tk.colours.shadowc = false;
    // A folder deep enough that its path passes 255 characters is remembered whole too.
    const std::string deep = "/models/" + std::string(120, 'a') + "/" + std::string(150, 'b') + "/";
    // The folder has 8 + 120 + 1 + 150 + 1 = 280 characters.
    const std::string text = settings_text(all.refs(), "a long model name.pel", deep);
    AllSettings back;
    read_settings(text, back.refs());
    // Written with the name and folder just read, so this one comparison covers those two lines as
    // well.
    EXPECT_EQ(settings_text(back.refs(), back.shell.oldfilename, back.shell.oldpathname), text);
    EXPECT_EQ(back.shell.oldfilename, "a long model name.pel");  // the remembered file is not cut
    EXPECT_EQ(back.shell.oldpathname, deep);
    EXPECT_EQ(back.editor.colours.carea, tk.colours.cwindow);  // the colours follow drwc and selc
    EXPECT_EQ(back.editor.colours.celement, tk.colours.cedge1);
}

TEST_F(SettingsFile, TheDelayKeepsItsTenDigitsWhateverItsSize) {
    // Small, large and plain: ten decimals would cut the first to 0.0001234568, so the digits have
    // to be counted from the first that is not zero.
    for (const double delay : {0.000123456789, 12345.6789, 0.5}) {
        all.display.viewspeed = delay;
        AllSettings back;
        read_settings(all.text(), back.refs());
        EXPECT_EQ(back.display.viewspeed, delay);
    }
}

TEST_F(SettingsFile, ShortFileRepeatsTheLastBoolean) {
    auto lines = default_lines();
    lines[15] = "TRUE";  // line 16, fast start
    lines.resize(16);
    s.saveinic = false;
    read_settings(text_file(lines), all.refs());
    EXPECT_TRUE(s.faststartc);
    for (bool b : {s.saveinic, e.markc, e.arcwc, e.arrc, e.drwc, e.selc, s.framec, tk.colours.shadowc})
        EXPECT_TRUE(b);
}

TEST_F(SettingsFile, BadNumbersKeepTheirValues) {
    struct Case {
        int line;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{2, "0"},
                                           {2, "15"},
                                           {2, "x"},
                                           {2, ""},
                                           {3, "2"},
                                           {4, "-1"},
                                           {4, "fast"},
                                           {9, "0"},
                                           {9, "10"},
                                           {10, "6"},
                                           {10, "-"}}) {
        auto lines = default_lines();
        lines[c.line - 1] = c.text;
        AllSettings fresh;
        read_settings(text_file(lines), fresh.refs());
        // Comparing the whole text also shows that a bad line does not shift or spoil the lines
        // after it.
        EXPECT_EQ(fresh.text(), text_file(default_lines())) << "line " << c.line << " " << c.text;
    }
}

TEST_F(SettingsFile, NumbersWithTrailingTextAndFalseFlagsAreRead) {
    auto lines = default_lines();
    // COM2 stays, though the dialog offers only LPT1 to LPT3; the help file keeps only its name.
    const std::vector<std::pair<int, std::string>> changes = {
        {2, " 20  zoom"}, {4, "0.5"},    {10, "5"},
        {23, "FALSE"},    {24, "FALSE"}, {11, "../../elsewhere/german.hlp"}};
    // " 20  zoom" gives 20: the blank before the number and the text after it are both passed
    // over.
    for (const auto& [line, text] : changes) lines[line - 1] = text;
    read_settings(text_file(lines), all.refs());
    EXPECT_EQ(all.view.scrfx, 20);
    EXPECT_EQ(all.display.viewspeed, 0.5);
    EXPECT_EQ(tk.printer.printerport, 5);
    EXPECT_FALSE(s.framec);
    EXPECT_FALSE(tk.colours.shadowc);
    EXPECT_EQ(tk.helpfile, "german.hlp");
}

TEST_F(SettingsFile, LoadAndSaveUseTheProgramDirectory) {
    tk.basedir = scratch_dir("ini");
    // The scratch folder holds no settings file yet, which loading reports as false.
    EXPECT_FALSE(loadini(all.refs()));
    all.view.scrfx = 20;
    ASSERT_TRUE(saveini(all.refs(), "x.pel", "/m/"));
    AllSettings back;
    // Each toolkit has its own program directory; without this line the second object would not
    // look where the first one saved.
    back.tk.basedir = tk.basedir;
    ASSERT_TRUE(loadini(back.refs()));
    EXPECT_EQ(back.view.scrfx, 20);
    EXPECT_EQ(back.shell.oldpathname, "/m/");
    // A folder that does not exist makes saving return false.
    tk.basedir += "missing/";
    EXPECT_FALSE(saveini(all.refs(), "x.pel", "/m/"));
}

}  // namespace
}  // namespace quorla::testing
