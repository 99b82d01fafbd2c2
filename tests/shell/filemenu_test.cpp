// The File menu through the scripted host: each row, saving where the model lives, and saves that fail.
#include "shell/filemenu.h"

#include <algorithm>

#include "editor/editor.h"
#include "net/modelwriter.h"
#include "shell/app_fixture.h"
#include "shell/filedialogs.h"
#include "shell/modelio.h"
#include "toolkit/printer.h"
#include "toolkit/windows.h"

namespace quorla::testing {
namespace {

using FileMenu = ShellApp;

TEST_F(FileMenu, SaveWritesWhereTheModelWasLoadedFromThoughThePathMoved) {
    copy_data("parallel.pel");
    std::filesystem::create_directories(dir + "other");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    EXPECT_EQ(app.net.npla(), 3u);
    app.path = dir + "other/";  // browsing moved the directory
    app.net.pla[1].name = "store";
    app.modify2 = true;
    host.key('S').key(27);
    filemenu(app);
    EXPECT_FALSE(app.modify2);
    EXPECT_NE(file_text(dir + "parallel.pel").find("store"), std::string::npos);
    EXPECT_FALSE(file_exists(dir + "other/parallel.pel"));
}

TEST_F(FileMenu, ANameTypedWithAFolderIsWhereTheNextSaveWrites) {
    copy_data("parallel.pel");
    std::filesystem::create_directories(dir + "sub");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    const std::string other = file_text(dir + "parallel.pel");
    ASSERT_TRUE(save_model_as(app, dir, "sub/parallel"));
    app.net.pla[1].name = "store";
    app.modify2 = true;
    ASSERT_TRUE(savefile(app));
    EXPECT_NE(file_text(dir + "sub/parallel.pel").find("store"), std::string::npos);
    EXPECT_EQ(file_text(dir + "parallel.pel"), other);  // the model of the same name beside is untouched
}

TEST_F(FileMenu, APhotoGoesToTheFolderOfTheModelOpenedOrSavedJustBefore) {
    install_hotkeys(tk);
    copy_data("parallel.pel");
    std::filesystem::create_directories(dir + "other");
    std::filesystem::create_directories(dir + "third");
    put_file(dir + "other/m.pel", shell_data("parallel.pel"));
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    // File/Open: into OTHER (row 2), m.pel (row 2 there); then Alt-C in the submenu, and Ok.
    const auto photo = [&] { host.key(Key::AltC).click(210 + 135, 210 + 35); };
    host.key('O').double_click(232, 200).double_click(232, 200);
    photo();
    host.key(27);
    filemenu(app);
    ASSERT_EQ(app.filename, "m.pel");
    EXPECT_TRUE(file_exists(dir + "other/noname.pcx"));
    // A save in another folder: the next photo lies beside the model there.
    ASSERT_TRUE(save_model_as(app, dir + "third/", "m.pel"));
    photo();
    host.key(27);
    filemenu(app);
    EXPECT_TRUE(file_exists(dir + "third/noname.pcx"));
    EXPECT_FALSE(file_exists(dir + "noname.pcx"));
}

TEST_F(FileMenu, AModelOpenedByANameInOtherCaseIsSavedOverTheFileThatWasRead) {
    copy_data("parallel.pel");
    const std::string old = file_text(dir + "parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "PARALLEL.pel"));
    EXPECT_EQ(app.filename, "parallel.pel");
    app.net.pla[1].name = "store";
    app.modify2 = true;
    ASSERT_TRUE(savefile(app));
    EXPECT_NE(file_text(dir + "parallel.pel").find("store"), std::string::npos);
    EXPECT_EQ(file_text(dir + "parallel.peb"), old);
    // Save As to a name in other case writes over that file too, and keeps it as the backup.
    ASSERT_TRUE(save_model_as(app, dir, "Parallel"));
    EXPECT_EQ(app.filename, "parallel.pel");
    EXPECT_NE(file_text(dir + "parallel.peb").find("store"), std::string::npos);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"parallel.peb", "parallel.pel", "quorla.rem"}));
}

TEST_F(FileMenu, NewAsksToSaveThenLeavesABlankModelAndNoEmptyBackup) {
    put_file(dir + "noname.pel", " \r\n");
    app.modify2 = true;
    app.net.pla.push_back(pla{.name = "p"});
    host.key('N').key(13).key(27);  // New, Ok to "SAVE EDITS ?", leave the menu
    filemenu(app);
    EXPECT_EQ(app.filename, "noname.pel");
    EXPECT_FALSE(app.loadflag || app.modify2 || app.modify3);
    EXPECT_EQ(app.net.npla(), 0u);
    EXPECT_EQ(file_text(dir + "noname.pel"), " \r\n");
    // The edits were saved as noname.pel first; that version, not a blank file, became the backup.
    EXPECT_NE(file_text(dir + "noname.peb").find("p"), std::string::npos);
}

TEST_F(FileMenu, TheFirstSaveAfterNewKeepsTheModelThatNewMadeTheBackup) {
    // A model saved as noname.pel: New keeps it as the backup, and the blank file that New leaves
    // is no version worth keeping, so saving the next net over it must not replace that backup.
    copy_data("parallel.pel");
    const std::string saved = file_text(dir + "parallel.pel");
    put_file(dir + "noname.pel", saved);
    host.key('N').key(27);
    filemenu(app);
    ASSERT_EQ(file_text(dir + "noname.peb"), saved);
    app.net.pla.push_back(pla{.name = "p"});
    app.modify2 = true;
    ASSERT_TRUE(savefile(app));
    EXPECT_NE(file_text(dir + "noname.pel").find("p p"), std::string::npos);
    EXPECT_EQ(file_text(dir + "noname.peb"), saved);
}

TEST_F(FileMenu, NewOfABlankModelMakesNoBackupAndEndsTheOldRun) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    ASSERT_GT(app.engine.nclu(), 0u);
    put_file(dir + "noname.pel", " \r\n");
    host.key('N').key(27);
    filemenu(app);
    EXPECT_FALSE(file_exists(dir + "noname.peb"));
    EXPECT_EQ(app.engine.nclu(), 0u);  // the status line counts no tokens of the old run
    EXPECT_EQ(app.engine.nkal(), 0u);
}

TEST_F(FileMenu, ASyntaxErrorShowsTheEmptiedModelBehindItsWindow) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    redraw_model(app);
    // The centre of place "stock" at (1, 1), read on the whole screen whatever window is current.
    const std::size_t at = std::size_t(app.view.py(0.5)) * Screen::width + std::size_t(app.view.px(0.5));
    const std::uint8_t carea = app.editor_settings.colours.carea;
    ASSERT_NE(tk.screen.pixels()[at], carea);
    put_file(dir + "broken.pel", "this is not a model\r\n");
    host.then([&] { EXPECT_EQ(tk.screen.pixels()[at], carea); });
    host.key(13);
    EXPECT_FALSE(open_model_file(app, dir, "broken.pel"));
}

TEST_F(FileMenu, SaveAfterAFailedLoadLeavesTheBrokenFileAlone) {
    put_file(dir + "broken.pel", "this is not a model\r\n");
    host.key(13);  // the syntax error
    EXPECT_FALSE(open_model_file(app, dir, "broken.pel"));
    EXPECT_EQ(app.filename, "broken.pel");
    host.key('S').key(27);
    filemenu(app);
    EXPECT_EQ(file_text(dir + "broken.pel"), "this is not a model\r\n");
}

TEST_F(FileMenu, TheSyntaxErrorWindowStandsBeforeTheEmptyNet) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    redraw_model(app);
    put_file(dir + "broken.pel", "this is not a model\r\n");
    // The net area above the error window, as the screen shows it.
    const auto band = [&] {
        activewindow(tk, 0);
        std::vector<std::uint8_t> b;
        for (int y = app.view.ypix1; y < 200; ++y)
            for (int x = app.view.xpix1; x <= app.view.xpix2; ++x) b.push_back(tk.screen.get_pixel(x, y));
        return b;
    };
    const auto loaded = band();
    std::vector<std::uint8_t> during;
    host.then([&] { during = band(); }).key(13);
    EXPECT_FALSE(open_model_file(app, dir, "broken.pel"));
    EXPECT_EQ(app.engine.nkal(), 0u);  // nor does the status line count the old run's calendar
    EXPECT_EQ(app.engine.nclu(), 0u);
    redraw_model(app);
    EXPECT_TRUE(during == band()) << "the old net is still shown behind the error";
    EXPECT_FALSE(loaded == band());  // the band did show the old net
}

TEST_F(FileMenu, SaveOfAModelOpenedFromItsBackupNamesTheFileWritten) {
    put_file(dir + "net.peb", shell_data("parallel.pel"));
    ASSERT_TRUE(open_model_file(app, dir, "net.peb"));
    app.modify3 = true;
    ASSERT_TRUE(savefile(app));
    EXPECT_EQ(app.filename, "net.pel");
    EXPECT_TRUE(file_exists(dir + "net.pel"));
}

/// File operations that fail at the n-th call.
struct FailingFiles {
    int fail_at = 0;
    int calls = 0;
    ModelFileOps disk = disk_files();
    ModelFileOps ops() {
        ModelFileOps o = disk;
        o.write = [this](const std::string& p, std::string_view b, const std::function<bool()>& before) {
            return ++calls != fail_at && disk.write(p, b, before);
        };
        o.copy = [this](const std::string& from, const std::string& to) {
            return ++calls != fail_at && disk.copy(from, to);
        };
        o.read = [this](const std::string& p) -> std::optional<std::string> {
            if (++calls == fail_at) return std::nullopt;
            return disk.read(p);
        };
        o.erase = [this](const std::string& p) { return ++calls != fail_at && disk.erase(p); };
        o.exists = [this](const std::string& p) { return ++calls != fail_at && disk.exists(p); };
        return o;
    }
};

TEST_F(FileMenu, EachFailingFileOperationOfASaveIsShownAndLosesNothing) {
    const std::string old_model = shell_data("parallel.pel");
    const auto prepare = [&] {
        put_file(dir + "parallel.pel", old_model);
        put_file(dir + "parallel.peb", "old backup\r\n");
        app.shellstate.files = disk_files();
        ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
        app.net.pla[1].name = "changed";
        app.modify2 = true;
    };
    FailingFiles counting;
    prepare();
    app.shellstate.files = counting.ops();
    ASSERT_TRUE(savefile(app));
    ASSERT_GT(counting.calls, 2);
    const std::string new_model = file_text(dir + "parallel.pel");
    for (int n = 1; n <= counting.calls; ++n) {
        SCOPED_TRACE("failing operation " + std::to_string(n));
        prepare();
        FailingFiles failing{n};
        app.shellstate.files = failing.ops();
        host.key(13);  // closes "Can`t create file" when it shows
        const bool saved = savefile(app);
        const bool message = host.steps_left() == 0;
        while (host.steps_left() > 0) (void)pressed(tk);
        EXPECT_EQ(message, !saved);
        const std::string now = file_text(dir + "parallel.pel");
        EXPECT_TRUE(now == old_model || now == new_model);
        EXPECT_EQ(app.modify2, !saved);  // a failed save keeps the edits marked as unsaved
        EXPECT_EQ(app.net.pla[1].name, "changed");
        if (!saved) {
            EXPECT_EQ(now, old_model);
            EXPECT_EQ(file_text(dir + "parallel.peb"), "old backup\r\n");
        }
    }
}

TEST_F(FileMenu, AFailedSaveStopsNewAndQuit) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    app.modify2 = true;
    app.shellstate.files.write = [](const std::string&, std::string_view, const std::function<bool()>&) {
        return false;
    };
    // New: Ok to "SAVE EDITS ?", then "Can`t create file"; the model stays.
    host.key('N').key(13).key(13).key(27);
    filemenu(app);
    EXPECT_EQ(app.net.npla(), 3u);
    EXPECT_TRUE(app.modify2);
    // Quit does not end the program while the save fails.
    host.key('Q').key(13).key(13).key(27);
    EXPECT_NO_THROW(filemenu(app));
    EXPECT_EQ(app.filename, "parallel.pel");
}

TEST_F(FileMenu, ASaveShowsItsProgressStripAndTakesItAway) {
    copy_data("parallel.pel");
    ASSERT_TRUE(open_model_file(app, dir, "parallel.pel"));
    const std::vector<std::uint8_t> before = app.tk.screen.pixels();
    const auto bottom_line = [&](const std::vector<std::uint8_t>& pixels) {
        return std::vector<std::uint8_t>(pixels.end() - 21 * Screen::width, pixels.end());
    };
    bool strip_shown = false;
    const ModelFileOps disk = app.shellstate.files;
    app.shellstate.files.write = [&](const std::string& path, std::string_view bytes,
                                     const std::function<bool()>& before_replace) {
        // While the file is written the strip covers the bottom line, its title in the frame colour.
        const std::vector<std::uint8_t>& now = app.tk.screen.pixels();
        strip_shown = bottom_line(now) != bottom_line(before) &&
                      std::count(now.begin() + 462 * Screen::width, now.begin() + 472 * Screen::width,
                                 app.tk.colours.cframe) > 50;
        return disk.write(path, bytes, before_replace);
    };
    EXPECT_TRUE(save_model_as(app, dir, "parallel.pel"));
    EXPECT_TRUE(strip_shown);
    EXPECT_EQ(app.tk.screen.pixels(), before);
}

TEST_F(FileMenu, QuitSavesTheSettingsAndEndsTheProgram) {
    app.settings.saveinic = true;
    app.view.scrfx = 50;
    host.key('Q');
    EXPECT_THROW(filemenu(app), ProgramExit);
    EXPECT_EQ(split_lines(file_text(dir + "quorla.ini")).at(1), "50");
}

TEST_F(FileMenu, QuitGoesOnWhenTheSettingsCannotBeWritten) {
    app.settings.saveinic = true;
    tk.basedir = dir + "missing/";
    host.key('Q').key(13);  // "Can`t create file", then the end
    EXPECT_THROW(filemenu(app), ProgramExit);
}

}  // namespace
}  // namespace quorla::testing

namespace quorla::testing {
namespace {

TEST_F(FileMenu, ASaveThatRenamesTheModelShowsTheNewNameAtOnce) {
    // The status line's file name box, at (5, GetMaxY - 16), 99 wide.
    const auto status_line = [&] {
        std::vector<std::uint8_t> shown;
        for (int y = Screen::max_y - 17; y <= Screen::max_y - 3; ++y)
            for (int x = 4; x <= 105; ++x)
                shown.push_back(tk.screen.pixels()[std::size_t(y * Screen::width + x)]);
        return shown;
    };
    // Right after the save, before anything else is drawn.
    const auto check = [&] {
        EXPECT_EQ(app.filename, "net.pel");
        const std::vector<std::uint8_t> shown = status_line();
        setstatus(*context);  // the status line drawn afresh
        EXPECT_TRUE(status_line() == shown) << "the status line keeps the old name";
    };
    struct Route {
        const char* name;
        std::function<void()> save;
    } routes[] = {
        {"File/Save", [&] { host.key('S').after(50).then(check).key(27), filemenu(app); }},
        // The pointer on the net area: on the menu bar its help line would cover the status line.
        {"F2",
         [&] { host.move(320, 240).key(Key::F2).after(50).then(check).key(Key::Escape), editnet(*context); }},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        put_file(dir + "net.peb", shell_data("parallel.pel"));
        ASSERT_TRUE(open_model_file(app, dir, "net.peb"));
        rebuild_main_screen(app);
        app.modify3 = true;
        r.save();
    }
}

}  // namespace
}  // namespace quorla::testing
