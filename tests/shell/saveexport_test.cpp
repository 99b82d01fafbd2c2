// The Save/Export dialog in each of its twelve formats, the Open dialog's rules for names, and
// printing on each of the nine devices.
#include "export/exportnet.h"
#include "net/edits.h"
#include "net/modelwriter.h"
#include "shell/app_fixture.h"
#include "shell/filedialogs.h"
#include "shell/filemenu.h"
#include "shell/modelio.h"
#include "toolkit/windows.h"

namespace quorla::testing {
namespace {

struct SaveExport : ShellApp {
    void SetUp() override {
        ShellApp::SetUp();
        copy_data("queues.pel");
        ASSERT_TRUE(open_model_file(app, dir, "queues.pel"));
    }
    /// File/save As with the format row chosen, the name as it starts, and Ok.
    void save_as(int row) {
        SCOPED_TRACE("format row " + std::to_string(row));
        app.shellstate.save_format = row;
        host.key('A').click(385, 176).key(27);
        filemenu(app);
    }
};

TEST_F(SaveExport, EachFormatWritesItsFileAndOnlyTheModelFormatRenamesTheModel) {
    const ExportSettings es{"queues.pel", app.settings.framec, app.editor_settings.arcwc};
    struct Row {
        int row;
        const char* file;
        ExportFormat format;
    };
    const Row rows[] = {{2, "queues.net", ExportFormat::WinPetri},  {3, "queues.pnt", ExportFormat::Ina},
                        {4, "queues.dxf", ExportFormat::Dxf},       {5, "queues.hgl", ExportFormat::Hpgl},
                        {6, "queues.pgl", ExportFormat::Hpgl2},     {7, "queues.pcl", ExportFormat::Pcl5},
                        {8, "queues.ps", ExportFormat::PostScript}, {9, "queues.eps", ExportFormat::Eps},
                        {10, "queues.tex", ExportFormat::Latex}};
    app.modify3 = true;
    for (const Row& r : rows) {
        save_as(r.row);
        EXPECT_EQ(file_text(dir + r.file), export_to_memory(app.net, r.format, es).output) << r.file;
        EXPECT_EQ(app.filename, "queues.pel");
        EXPECT_TRUE(app.modify3);  // an export is not a save
    }
    EXPECT_EQ(file_text(dir + "queues.tmd"), export_to_memory(app.net, ExportFormat::Ina, es).times);
    for (int row : {11, 12}) {
        save_as(row);
        const std::string pcx = file_text(dir + "queues.pcx");
        ASSERT_GT(pcx.size(), 128u);
        EXPECT_EQ(pcx[0], 10);
        EXPECT_EQ(pcx[3], row == 11 ? 1 : 4);  // bits a pixel: black and white, or colour
    }
    save_as(1);
    EXPECT_FALSE(app.modify3);
    EXPECT_EQ(file_text(dir + "queues.pel"), write_model(app.net));
    EXPECT_EQ(file_text(dir + "queues.peb"), shell_data("queues.pel"));  // the previous version stays
}

TEST_F(SaveExport, AnExportToANameInOtherCaseReplacesTheFileOfThatName) {
    // The dialog tests the file as reading finds it; the export then writes over that same file.
    put_file(dir + "queues.dxf", "old drawing");
    put_file(dir + "queues.pnt", "old net");
    put_file(dir + "queues.tmd", "old times");
    ASSERT_TRUE(save_in_format(app, 4, dir, "QUEUES.dxf"));
    ASSERT_TRUE(save_in_format(app, 3, dir, "QUEUES.pnt"));
    EXPECT_NE(file_text(dir + "queues.dxf"), "old drawing");
    EXPECT_NE(file_text(dir + "queues.pnt"), "old net");
    EXPECT_NE(file_text(dir + "queues.tmd"), "old times");
    EXPECT_FALSE(std::filesystem::exists(dir + "QUEUES.dxf"));
    EXPECT_FALSE(std::filesystem::exists(dir + "QUEUES.pnt"));
    EXPECT_FALSE(std::filesystem::exists(dir + "QUEUES.tmd"));
}

TEST_F(SaveExport, AFileThatCannotBeCreatedIsRefusedInTheDialog) {
    app.filename = "nodir/x.pel";  // a name in a directory that does not exist
    app.shellstate.save_format = 1;
    host.key('A').click(385, 176).key(13).key(27).key(27);  // Ok, "Can`t create file", Esc, Esc
    filemenu(app);
    EXPECT_FALSE(file_exists(dir + "nodir/x.pel"));
}

TEST(TestCreate, LeavesNothingBehindAndKeepsAnExistingFile) {
    const std::string dir = scratch_dir("testcreate");
    EXPECT_TRUE(testcreate(dir + "new.pel"));
    EXPECT_FALSE(file_exists(dir + "new.pel"));
    put_file(dir + "old.pel", "old");
    EXPECT_TRUE(testcreate(dir + "old.pel"));
    EXPECT_EQ(file_text(dir + "old.pel"), "old");
    // A name typed in other case finds the file as reading does, and leaves no empty twin beside it.
    EXPECT_TRUE(testcreate(dir + "OLD.pel"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
    EXPECT_FALSE(testcreate(dir + "missing/x.pel"));
}

TEST(WithExtension, UpToTheFirstPointThenTheFormat) {
    EXPECT_EQ(with_extension("net1", "dxf"), "net1.dxf");
    EXPECT_EQ(with_extension("net1.old", "dxf"), "net1.dxf");
    EXPECT_EQ(with_extension("net1.", "pel"), "net1.pel");
    // A typed folder keeps its points.
    EXPECT_EQ(with_extension("../net1", "pel"), "../net1.pel");
    EXPECT_EQ(with_extension("./v1.0/net1.old", "dxf"), "./v1.0/net1.dxf");
    // A name that has the extension already is kept whole, points, blanks and all.
    EXPECT_EQ(with_extension("my net.v2.pel", "pel"), "my net.v2.pel");
    EXPECT_EQ(with_extension("NET.V2.PEB", "peb"), "NET.V2.PEB");
    EXPECT_EQ(with_extension("my net.v2.pel", "dxf"), "my net.v2.dxf");  // the model's name, whole
    EXPECT_EQ(with_extension("my net.v2.PEB", "ps"), "my net.v2.ps");
    EXPECT_EQ(with_extension(with_extension("my net.v2.pel", "pnt"), "pel"), "my net.v2.pel");  // and back
    EXPECT_EQ(with_extension("my net.v2.peb", "pel"), "my net.v2.pel");  // the model of its backup
}

TEST_F(SaveExport, AListedFileOpensByItsTrueName) {
    put_file(dir + "my model.v2.pel", shell_data("parallel.pel"));
    // Row 1 is "..", row 2 "my model.v2.pel", row 3 queues.pel.
    host.key('O').click(232, 200).key(13).key(27);
    filemenu(app);
    EXPECT_EQ(app.filename, "my model.v2.pel");
    EXPECT_EQ(app.net.npla(), 3u);
}

TEST_F(SaveExport, ANameFromTheListKeepsItsBlanksWhenTheFormatChanges) {
    put_file(dir + "my model.pel", shell_data("parallel.pel"));
    put_file(dir + "my model.peb", shell_data("parallel.pel"));
    put_file(dir + "my.peb", shell_data("queues.pel"));
    // Row 2 "my model.pel" is clicked; Ctrl-Y opens the Format list, Down and Enter choose the
    // backups; Ok opens the file that the field shows.
    host.key('O').click(232, 200).key(25).key(Key::Down).key(13).click(385, 176).key(27);
    filemenu(app);
    EXPECT_EQ(app.filename, "my model.peb");
    EXPECT_EQ(app.net.npla(), 3u);
}

TEST_F(SaveExport, ADoubleClickOnAFolderRowMovesOneFolder) {
    std::filesystem::create_directories(dir + "a/b");
    std::filesystem::create_directories(dir + "z");
    const std::string top = app.path;
    // Rows of the top folder: "..", A, Z and the files. A double click on A enters it; there, one on
    // ".." leads back up, one folder and no more.
    host.key('O').double_click(232, 200).key(27).key(27);
    filemenu(app);
    EXPECT_EQ(app.path, top + "a/");
    host.key('O').double_click(232, 188).key(27).key(27);
    filemenu(app);
    EXPECT_EQ(app.path, top);
    // A double click on a file row still opens it: row 4 is other.pel.
    put_file(dir + "other.pel", shell_data("parallel.pel"));
    host.key('O').double_click(232, 227).key(27);
    filemenu(app);
    EXPECT_EQ(app.filename, "other.pel");
}

TEST_F(SaveExport, AClickBelowTheRowsOfAShortListChoosesNothing) {
    const std::string top = app.path;
    // Rows "..", queues.pel and the drive; the click lands on the list's empty fifth row.
    host.key('O').click(232, 253).key(27).key(27);
    filemenu(app);
    EXPECT_EQ(app.path, top);
}

TEST_F(SaveExport, ThePathBoxShowsTheEndOfTheFolder) {
    // Both dialogs show the path's last 26 characters: the folder the user is in.
    std::filesystem::create_directories(dir + "the folder at the end");
    app.path = dir + "the folder at the end/";
    const std::string end = app.path.substr(app.path.size() - 26);
    const auto box = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = 135; y <= 147; ++y)
            for (int x = 212; x <= 424; ++x)
                shown.push_back(tk.screen.pixels()[std::size_t(y) * Screen::width + std::size_t(x)]);
        return shown;
    };
    for (const char title : {'O', 'A'}) {
        SCOPED_TRACE(title);
        host.key(title).then([&] {
            const std::vector<std::uint8_t> live = box();
            msbox(tk, 17, 35, 26, 10, end);  // the dialog's window is the current one
            EXPECT_EQ(box(), live);
        });
        host.key(27).key(27);
        filemenu(app);
    }
}

TEST_F(SaveExport, AShortListShowsTheRowThatEnterTakesAtOnce) {
    // Rows "..", queues.pel and the drive: before any input, ".." is highlighted (colour 3).
    host.key('O').then([&] { EXPECT_EQ(tk.screen.pixels()[188 * Screen::width + 272], 3); }).key(27).key(27);
    filemenu(app);
}

TEST_F(SaveExport, PrintOnEachDevice) {
    const std::string port = dir + "lpt1";
    setenv("QUORLA_LPT1", port.c_str(), 1);
    for (int type = 1; type <= 9; ++type) {
        SCOPED_TRACE("device " + std::to_string(type));
        std::filesystem::remove(port);
        put_file(port, "");
        tk.printer = {type, 1};
        host.key('P').key(27);
        filemenu(app);
        const std::string job = file_text(port);
        EXPECT_FALSE(job.empty());
        if (type == 8) {
            EXPECT_EQ(job.rfind("%!", 0), 0u);  // PostScript
        }
    }
    unsetenv("QUORLA_LPT1");
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST_F(SaveExport, AModelNamedWithABlankIsSavedUnderItsWholeName) {
    // "my.pel" is another model: the name field shows "my model.pel", and Ok writes that file.
    put_file(dir + "my.pel", shell_data("queues.pel"));
    put_file(dir + "my model.pel", shell_data("parallel.pel"));
    ASSERT_TRUE(open_model_file(app, dir, "my model.pel"));
    save_as(1);
    EXPECT_EQ(app.filename, "my model.pel");
    EXPECT_EQ(file_text(dir + "my model.pel"), write_model(app.net));
    EXPECT_EQ(file_text(dir + "my model.peb"), shell_data("parallel.pel"));
    EXPECT_EQ(file_text(dir + "my.pel"), shell_data("queues.pel"));
    EXPECT_EQ(files(), (std::vector<std::string>{"my model.peb", "my model.pel", "my.pel", "queues.pel",
                                                 "quorla.rem"}));
}

TEST_F(SaveExport, AModelOpenedFromItsBackupIsSavedAsTheModelItKeeps) {
    // "my model.pel" is another model than the one whose backup is "my model.v2.peb": neither Save
    // nor save As writes over it.
    put_file(dir + "my model.pel", shell_data("queues.pel"));
    put_file(dir + "my model.v2.peb", shell_data("parallel.pel"));
    ASSERT_TRUE(open_model_file(app, dir, "my model.v2.peb"));
    ASSERT_TRUE(savefile(app));
    EXPECT_EQ(app.filename, "my model.v2.pel");
    EXPECT_EQ(file_text(dir + "my model.v2.pel"), write_model(app.net));
    ASSERT_TRUE(open_model_file(app, dir, "my model.v2.peb"));
    save_as(1);
    EXPECT_EQ(app.filename, "my model.v2.pel");
    EXPECT_EQ(file_text(dir + "my model.pel"), shell_data("queues.pel"));
    save_as(4);  // an export takes the model's whole name too
    EXPECT_EQ(files(), (std::vector<std::string>{"my model.pel", "my model.v2.dxf", "my model.v2.peb",
                                                 "my model.v2.pel", "queues.pel", "quorla.rem"}));
}

TEST_F(SaveExport, ATypedNameKeepsItsBlanksAndGetsTheExtension) {
    put_file(dir + "my.pel", shell_data("queues.pel"));
    put_file(dir + "my net.pel", shell_data("parallel.pel"));
    // The name field, "my net.old" typed; Enter ends the field and confirms.
    host.key('O').click(240, 174).type("my net.old").key(13).key(27);
    filemenu(app);
    EXPECT_EQ(app.filename, "my net.pel");
    EXPECT_EQ(app.net.npla(), 3u);
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

/// The colour numbers of a 16-colour PCX picture as written: its rows after the header, run-length
/// coded, two pixels a byte.
std::vector<std::uint8_t> pcx_colours(const std::string& pcx) {
    std::vector<std::uint8_t> px;
    for (std::size_t i = 128; i < pcx.size();) {
        int run = 1;
        auto v = std::uint8_t(pcx[i++]);
        if (v >= 192 && i < pcx.size()) run = v - 192, v = std::uint8_t(pcx[i++]);
        for (int k = 0; k < run; ++k) px.insert(px.end(), {std::uint8_t(v >> 4), std::uint8_t(v & 15)});
    }
    return px;
}

struct NetPicture : SaveExport {
    std::string port;
    void SetUp() override {
        SaveExport::SetUp();
        port = dir + "lpt1";
        setenv("QUORLA_LPT1", port.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("QUORLA_LPT1");
        SaveExport::TearDown();
    }
    /// What File/Print sends on a device of this type.
    std::string printed(int type) {
        put_file(port, "");
        tk.printer = {type, 1};
        host.key('P').key(27);
        filemenu(app);
        return file_text(port);
    }
    std::vector<std::uint8_t> photo() {
        EXPECT_TRUE(save_in_format(app, 12, dir, "net.pcx"));
        return pcx_colours(file_text(dir + "net.pcx"));
    }
};

TEST_F(NetPicture, ThePhotoAndTheRasterPrintsShowTheNetWithoutTheGrid) {
    std::vector<std::string> with_grid;
    std::vector<std::uint8_t> photo_with_grid;
    for (bool rast : {true, false}) {
        app.editor_settings.rast = rast;
        const std::vector<std::uint8_t> picture = photo();
        ASSERT_EQ(picture.size(), std::size_t(Screen::width * Screen::height));
        if (rast) {
            photo_with_grid = picture;
        } else {
            EXPECT_TRUE(picture == photo_with_grid) << "the photo shows the grid";
        }
        for (int type : {1, 2, 3, 9}) {
            SCOPED_TRACE("device " + std::to_string(type));
            const std::string job = printed(type);
            EXPECT_FALSE(job.empty());
            if (rast) {
                with_grid.push_back(job);
            } else {
                EXPECT_TRUE(job == with_grid[std::size_t(type == 9 ? 3 : type - 1)])
                    << "printed with the grid";
            }
        }
    }
    // Without a net the photo is the background inside its frame.
    app.editor_settings.rast = true;
    app.net = Net{};
    app.engine.initsim(false);
    const std::vector<std::uint8_t> empty = photo();
    int other = 0;
    for (int y = 3; y < Screen::max_y - 2; ++y)
        for (int x = 4; x < Screen::max_x - 3; ++x)
            other += empty[std::size_t(y * Screen::width + x)] != app.editor_settings.colours.carea;
    EXPECT_EQ(other, 0);
}

TEST_F(NetPicture, APrintShowsTheMarksUnderItsProgressStrip) {
    // At zoom 20 the last row of the full-screen picture lies under the strip "Printing Model ...".
    app.net = Net{};
    (void)addpla(app.net, 5, 15);
    app.view.scrfx = 20;
    app.view.dfx = app.view.dfy = 0;
    app.engine.initsim(false);
    const std::string unmarked = printed(1);
    (void)addmar(app.net, 1);
    app.engine.initsim(false);
    ASSERT_EQ(app.net.pla[1].markierung, 1u);
    EXPECT_NE(printed(1), unmarked) << "the token is not printed";
}

}  // namespace
}  // namespace quorla::testing
