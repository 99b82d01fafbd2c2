// Disks that refuse to write: a read-only model and current directory, and a full disk. A save
// fails with a message, the model in memory stays as it was, and neither the model file nor its
// backup loses a byte; the work files of the run fail quietly.
#include <unistd.h>

#include "endurance/scratch_mount.h"
#include "net/modelwriter.h"
#include "shell/app_fixture.h"
#include "shell/filedialogs.h"
#include "shell/filemenu.h"
#include "shell/modelio.h"
#include "shell/settings.h"

namespace quorla::testing {
namespace {

const std::string kOldModel =
    "The old model.\r\np A 5 f x1 y1\r\nm 0 2\r\nt a e(3) x2 y1\r\nv A k(1) 0\r\nz A k(1) 0\r\n";
const std::string kOldBackup = "The old backup.\r\np B 1 f x1 y1\r\n";

struct RefusingDisk : ShellApp {
    std::string disk;  // the mounted folder, ending in "/"
    std::string cwd;   // the current directory before the test
    std::unique_ptr<ScratchMount> mount;

    /// Mounts a disk of `bytes` with the old model and its backup on it; false when mounting failed.
    bool prepare(std::size_t bytes) {
        mount = std::make_unique<ScratchMount>(bytes);
        if (!mount->mounted()) return false;
        disk = mount->dir();
        put_file(disk + "m.pel", kOldModel);
        put_file(disk + "m.peb", kOldBackup);
        cwd = current_directory();
        return true;
    }
    void TearDown() override {
        if (!cwd.empty()) (void)change_directory(cwd);
        mount.reset();
        ShellApp::TearDown();
    }
    /// Opens the model from the disk and changes it in memory.
    void open_and_change() {
        ASSERT_TRUE(open_model_file(app, disk, "m.pel"));
        app.net.pla[1].name = "changed";
        app.modify2 = true;
    }
    /// The save fails with its message, loses nothing on disk and keeps the change in memory.
    void expect_refused_save() {
        host.key(13);  // closes "Can`t create file"
        EXPECT_FALSE(savefile(app));
        EXPECT_TRUE(host.finished()) << "no message";
        EXPECT_EQ(file_text(disk + "m.pel"), kOldModel);
        EXPECT_EQ(file_text(disk + "m.peb"), kOldBackup);
        EXPECT_EQ(app.net.pla[1].name, "changed");
        EXPECT_TRUE(app.modify2);
        EXPECT_EQ(app.net.remark.at(1), "The old model.");
    }
    /// Only the model, its backup and what the test put there lie on the disk: no temporary file.
    void expect_nothing_left(std::size_t files) { EXPECT_EQ(list_directory(disk)->size(), files); }
};

TEST_F(RefusingDisk, ReadOnlyModelAndCurrentDirectory) {
    if (!prepare(1 << 20)) GTEST_SKIP() << "no right to mount a file system";
    ASSERT_TRUE(mount->make_read_only());
    // The program works there: the remarks file and the settings beside the program cannot be
    // written, and that is no reason to refuse the model.
    ASSERT_TRUE(change_directory(disk));
    tk.basedir = disk;
    open_and_change();
    expect_refused_save();
    // Save/Export in every format: each says so and leaves nothing behind.
    for (int row = 1; row <= 12; ++row) {
        SCOPED_TRACE("format row " + std::to_string(row));
        host.key(13);
        EXPECT_FALSE(save_in_format(app, row, disk, "out.x"));
        EXPECT_TRUE(host.finished()) << "no message";
    }
    EXPECT_FALSE(saveini(app.settings_refs(), app.filename, disk));
    expect_nothing_left(2);
    // The same model saves elsewhere whole, its remarks kept from memory.
    ASSERT_TRUE(save_model_as(app, dir, "copy.pel"));
    const std::string copy = file_text(dir + "copy.pel");
    EXPECT_EQ(copy.rfind("The old model.\r\n", 0), 0u);
    EXPECT_NE(copy.find("p changed"), std::string::npos);
}

TEST_F(RefusingDisk, FullDisk) {
    if (!prepare(64 * 1024)) GTEST_SKIP() << "no right to mount a file system";
    // The change makes the model longer than the room left.
    open_and_change();
    for (int i = 0; i < 400; ++i) app.net.remark.push_back("A remark that makes the model longer.");
    ASSERT_TRUE(mount->fill("filler"));
    expect_refused_save();
    for (int row = 2; row <= 10; ++row) {
        SCOPED_TRACE("format row " + std::to_string(row));
        host.key(13);
        EXPECT_FALSE(save_in_format(app, row, disk, "out.x"));
        EXPECT_TRUE(host.finished()) << "no message";
    }
    // A log line that does not fit is taken back whole: the log keeps every line before it.
    std::filesystem::remove(disk + "filler");
    put_file(disk + "run.log", "header\r\n");
    ASSERT_TRUE(mount->fill("filler"));
    EXPECT_FALSE(append_file(disk + "run.log", std::string(8192, 'x') + "\r\n"));
    EXPECT_TRUE(file_text(disk + "run.log") == "header\r\n") << "the log ends in half a line";
    std::filesystem::remove(disk + "run.log");
    expect_nothing_left(3);
    // Once there is room again, the same save goes through and the old model becomes the backup.
    std::filesystem::remove(disk + "filler");
    ASSERT_TRUE(savefile(app));
    EXPECT_EQ(file_text(disk + "m.pel"), write_model(app.net));
    EXPECT_EQ(file_text(disk + "m.peb"), kOldModel);
    expect_nothing_left(2);
}

}  // namespace
}  // namespace quorla::testing
