// A directory of a thousand models with odd names: blanks, unicode, the longest names the disk takes,
// leading dashes, names like options, names that differ only in case, ".pel" in the middle, line
// ends. The Open dialog lists them all under their true names, each opens, and each saves with its
// backup beside it.
#include <sys/stat.h>

#include <set>

#include "shell/app_fixture.h"
#include "shell/filedialogs.h"
#include "shell/filemenu.h"
#include "shell/modelfiles.h"
#include "shell/modelio.h"
#include "shell/settings.h"
#include "toolkit/directory.h"

namespace quorla::testing {
namespace {

/// The i-th odd name; names of one kind differ by their number.
std::string odd_name(int i) {
    const std::string n = std::to_string(i);
    switch (i % 12) {
        case 0:
            return "with  blanks " + n + " .pel";
        case 1:
            return "\xc3\xbcnic\xc3\xb6"
                   "de \xe6\x97\xa5\xe6\x9c\xac " +
                   n + ".pel";
        case 2:
            return std::string(251 - n.size() - (i % 7), 'L') + n + ".pel";  // up to 255 bytes
        case 3:
            return "-" + n + ".pel";
        case 4:
            return "--help" + n + ".pel";
        case 5:
            return "Case" + n + ".pel";
        case 6:
            return "case" + n + ".pel";
        case 7:
            return "CASE" + n + ".PEL";
        case 8:
            return "net.pel." + n + ".pel";
        case 9:
            return "x.pel" + n + " .pel";
        case 10:
            return "star*?[" + n + "]$;'\".pel";
        default:
            return "tab\tand\nline end " + n + ".pel";
    }
}

/// The model saved under the i-th name: its remark names it.
std::string model_text(int i) { return "Model " + std::to_string(i) + "\r\np P 1 f x1 y1\r\n"; }

std::string backup_of(const std::string& name) {
    return name.substr(0, name.size() - 1) + (name.back() == 'L' ? "B" : "b");
}

struct OddNames : ShellApp {
    static constexpr int kCount = 1000;
    void SetUp() override {
        ShellApp::SetUp();
        for (int i = 0; i < kCount; ++i) put_file(dir + odd_name(i), model_text(i));
    }
};

TEST_F(OddNames, TheListHoldsEveryTrueName) {
    const DirListing listing = readdir(dir, "*.pel");
    std::set<std::string> listed;
    for (int r = listing.nsub; r < listing.ndir(); ++r) listed.insert(listing.rows[std::size_t(r)].true_name);
    std::set<std::string> made;
    for (int i = 0; i < kCount; ++i) made.insert(odd_name(i));
    EXPECT_EQ(listed, made);
}

TEST_F(OddNames, EachOpensAndEveryKindSavesBesideItsBackup) {
    int saved = 0;
    for (int i = 0; i < kCount; ++i) {
        const std::string name = odd_name(i);
        SCOPED_TRACE(std::to_string(i) + ": " + name);
        Net net;
        ASSERT_TRUE(loadmodel(dir + name, net, dir + "quorla.rem").loaded());
        ASSERT_EQ(net.remark.at(1), "Model " + std::to_string(i));
        if (i % 7 != 0) continue;  // every kind, many times over; each save waits for the disk
        net.pla[1].name = "saved";
        ASSERT_TRUE(savemodel(dir, name, net));
        ++saved;
        EXPECT_NE(file_text(dir + name).find("p saved"), std::string::npos);
        EXPECT_EQ(file_text(dir + backup_of(name)), model_text(i));
    }
    // Nothing else was made: the models, the backups, the remarks, and no temporary file.
    EXPECT_EQ(list_directory(dir)->size(), std::size_t(kCount + saved + 1));
}

TEST_F(OddNames, TheProgramOpensAndSavesEachKind) {
    for (int i = 0; i < 12; ++i) {  // one of each kind: each load also runs the speed benchmark
        const std::string name = odd_name(i);
        SCOPED_TRACE(std::to_string(i) + ": " + name);
        ASSERT_TRUE(open_model_file(app, dir, name));
        ASSERT_EQ(app.net.remark.at(1), "Model " + std::to_string(i));
        app.net.pla[1].name = "saved";
        ASSERT_TRUE(save_model_as(app, dir, name));
        EXPECT_EQ(app.filename, name);
        EXPECT_NE(file_text(dir + name).find("p saved"), std::string::npos);
        EXPECT_EQ(file_text(dir + backup_of(name)), model_text(i));
    }
}

TEST_F(OddNames, TheSettingsRememberOnlyWhatTheyCanHold) {
    // A name or folder with a line end cannot stand on its line of the settings file: it is not
    // remembered, and the file keeps its 24 lines.
    for (const std::string& name : {odd_name(11), odd_name(1), odd_name(2)}) {
        SCOPED_TRACE(name);
        const std::string text = settings_text(app.settings_refs(), name, dir + "a\nb/");
        const auto lines = split_lines(text);
        ASSERT_EQ(lines.size(), 24u);
        EXPECT_EQ(lines[12], name.find('\n') == std::string::npos ? name : "");
        EXPECT_EQ(lines[14], "");
    }
}

TEST_F(OddNames, TheOpenDialogOpensTheRowChosen) {
    const DirListing listing = readdir(dir, "*.pel");
    // The first file row (row 2, below ".."), then down the list with the arrow key, then Enter.
    for (int down : {0, 7, 500, 999}) {
        SCOPED_TRACE("rows down: " + std::to_string(down));
        host.key('O').click(232, 200);
        for (int k = 0; k < down; ++k) host.key(-80);
        host.key(13).key(27);
        filemenu(app);
        EXPECT_EQ(app.filename, listing.rows[std::size_t(listing.nsub + down)].true_name);
        EXPECT_TRUE(app.loadflag);
    }
}

TEST_F(OddNames, TheSaveDialogSavesOverTheRowChosen) {
    const DirListing listing = readdir(dir, "*.pel");
    ASSERT_TRUE(open_model_file(app, dir, odd_name(5)));
    app.net.pla[1].name = "saved";
    for (int down : {0, 3, 998}) {
        SCOPED_TRACE("rows down: " + std::to_string(down));
        const std::string& name = listing.rows[std::size_t(listing.nsub + down)].true_name;
        const std::string old = file_text(dir + name);
        host.key('A').click(232, 200);
        for (int k = 0; k < down; ++k) host.key(-80);
        host.key(13).click(385, 176).key(27);  // Enter takes the row's name, Ok saves
        filemenu(app);
        EXPECT_EQ(app.filename, name);
        EXPECT_NE(file_text(dir + name).find("p saved"), std::string::npos);
        EXPECT_EQ(file_text(dir + backup_of(name)), old);
    }
}

TEST_F(OddNames, ThingsThatAreNoFilesAreNotOpened) {
    // A pipe would wait for a writer for ever, a device never ends, a folder holds no model.
    ASSERT_EQ(::mkfifo((dir + "pipe.pel").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir + "endless.pel");
    std::filesystem::create_directory(dir + "folder.pel");
    for (const char* name : {"pipe.pel", "endless.pel", "folder.pel"}) {
        SCOPED_TRACE(name);
        host.key(13);  // "Can`t open file"
        EXPECT_FALSE(open_model_file(app, dir, name));
        EXPECT_TRUE(host.finished()) << "no message";
        EXPECT_FALSE(testopen(dir + name));
    }
}

}  // namespace
}  // namespace quorla::testing
