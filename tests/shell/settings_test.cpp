// The settings file: what is written, what is read back, and lines that are short, empty or wrong.
#include "shell/settings.h"

#include "shell/shell_support.h"
#include "support/scripted_host.h"

namespace quorla::testing {
namespace {

struct SettingsFile : ::testing::Test {
    test::ScriptedHost host;
    Toolkit tk{host};
    Settings s;
    /// The lines of a file written with every setting at its default.
    std::vector<std::string> default_lines() const {
        return split_lines(settings_text(Settings{}, tk, "m.pel", "/d/"));
    }
    std::string join(const std::vector<std::string>& lines) const { return text_file(lines); }
};

TEST_F(SettingsFile, DefaultsAreWrittenInFileOrder) {
    const std::vector<std::string> expected = {"TRUE",  "10",    "0",    "0",     "TRUE",        "TRUE",
                                               "TRUE",  "FALSE", "4",    "1",     "English.hlp", "FALSE",
                                               "m.pel", "FALSE", "/d/",  "FALSE", "TRUE",        "FALSE",
                                               "FALSE", "TRUE",  "TRUE", "FALSE", "TRUE",        "TRUE"};
    EXPECT_EQ(default_lines(), expected);
}

TEST_F(SettingsFile, EveryChangedSettingSurvivesWritingAndReading) {
    Settings changed;
    changed.rast = false, changed.scrfx = 50, changed.display.speedr = 1, changed.display.viewspeed = 0.25;
    changed.loadc = changed.infoc = changed.tokenc = false, changed.arcc = true, changed.oldfilec = true;
    changed.oldpathc = true, changed.faststartc = true, changed.saveinic = false, changed.markc = true;
    changed.arcwc = true, changed.arrc = false, changed.drwc = false, changed.selc = true,
    changed.framec = false;
    tk.printer = {8, 3};
    tk.helpfile = "german.hlp";
    tk.colours.shadowc = false;
    const std::string text = settings_text(changed, tk, "a long model name.pel", "/models/");
    test::ScriptedHost host2;
    Toolkit tk2{host2};
    read_settings(text, s, tk2);
    EXPECT_EQ(settings_text(s, tk2, s.oldfilename, s.oldpathname), text);
    EXPECT_EQ(s.oldfilename, "a long model name.pel");  // the remembered file is not cut
    EXPECT_EQ(s.carea, tk2.colours.cwindow);            // the colours follow drwc and selc
    EXPECT_EQ(s.celement, tk2.colours.cedge1);
}

TEST_F(SettingsFile, ShortFileRepeatsTheLastBooleanAndKeepsTheRest) {
    auto lines = default_lines();
    lines[15] = "TRUE";  // line 16, fast start
    lines.resize(16);
    s.saveinic = false;
    read_settings(join(lines), s, tk);
    EXPECT_TRUE(s.faststartc);
    for (bool b : {s.saveinic, s.markc, s.arcwc, s.arrc, s.drwc, s.selc, s.framec, tk.colours.shadowc})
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
        Settings fresh;
        test::ScriptedHost h;
        Toolkit t{h};
        read_settings(join(lines), fresh, t);
        EXPECT_EQ(settings_text(fresh, t, "m.pel", "/d/"), join(default_lines()))
            << "line " << c.line << " " << c.text;
    }
}

TEST_F(SettingsFile, NumbersWithTrailingTextAndFalseFlagsAreRead) {
    auto lines = default_lines();
    lines[1] = " 20  zoom";
    lines[3] = "0.5";
    lines[9] = "5";  // COM2 stays, though the dialog offers only LPT1 to LPT3
    lines[22] = "FALSE";
    lines[23] = "FALSE";
    lines[10] = "../../elsewhere/german.hlp";
    read_settings(join(lines), s, tk);
    EXPECT_EQ(s.scrfx, 20);
    EXPECT_EQ(s.display.viewspeed, 0.5);
    EXPECT_EQ(tk.printer.printerport, 5);
    EXPECT_FALSE(s.framec);
    EXPECT_FALSE(tk.colours.shadowc);
    EXPECT_EQ(tk.helpfile, "german.hlp");  // only a name beside the program
}

TEST_F(SettingsFile, LoadAndSaveUseTheProgramDirectory) {
    tk.basedir = scratch_dir("ini");
    EXPECT_FALSE(loadini(s, tk));
    s.scrfx = 20;
    ASSERT_TRUE(saveini(s, tk, "x.pel", "/m/"));
    Settings back;
    ASSERT_TRUE(loadini(back, tk));
    EXPECT_EQ(back.scrfx, 20);
    EXPECT_EQ(back.oldpathname, "/m/");
    tk.basedir += "missing/";
    EXPECT_FALSE(saveini(s, tk, "x.pel", "/m/"));
}

}  // namespace
}  // namespace quorla::testing
