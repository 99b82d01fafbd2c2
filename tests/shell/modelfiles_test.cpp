// Loading and saving model files: names, backups, remarks, tables, and failures at every step.
#include <unistd.h>
#include <filesystem>

#include <gtest/gtest.h>

#include "net/modelwriter.h"
#include "platform/files.h"
#include "shell/modelfiles.h"

namespace quorla {
namespace {

// Checks model file naming, loading and saving against real files in a scratch folder. The fixture
// gives each test an empty folder and removes it afterwards, and the tests compare whole file
// contents through its helpers. The save tests start from the disk operations in ModelFileOps and
// replace one or two with wrappers, which look at the folder halfway through a save or make a
// chosen step fail. Each wrapper passes other calls on to the operation it replaced.
class ModelFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep test processes running side by side out
        // of each other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("quorla_modelfiles_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left files under the same name, and the directory
        // count in a save test would include them.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string dir() const { return dir_.string() + "/"; }
    std::string content(const std::string& name) const { return read_file(dir() + name).value_or("<none>"); }
    // A failed assertion here ends only this helper; the calling test is marked failed but runs
    // on.
    void put(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(write_file_safely(dir() + name, bytes));
    }
    std::filesystem::path dir_;
};

TEST(ModelFileName, ExtensionRules) {
    EXPECT_EQ(model_file_name("d/", "model"), "d/model.pel");
    EXPECT_EQ(model_file_name("d/", "model.txt"), "d/model.pel");
    // Only the part after the last point is replaced.
    EXPECT_EQ(model_file_name("d/", "a.b.c"), "d/a.b.pel");
    EXPECT_EQ(model_file_name("d/", "net.v2.txt"), "d/net.v2.pel");  // not saved over net.pel
    // The point in the folder name v1.0 does not count as the start of an extension.
    EXPECT_EQ(model_file_name("d/", "../v1.0/net"), "d/../v1.0/net.pel");
    EXPECT_EQ(model_file_name("d/", "net.v2.pel"), "d/net.v2.pel");  // not saved over net.pel
    // A model opened from its backup is the model that the backup keeps.
    EXPECT_EQ(model_file_name("d/", "net.v2.peb"), "d/net.v2.pel");
    // The extension is recognised in capitals too, and the result keeps them.
    EXPECT_EQ(model_file_name("d/", "NET.V2.PEB"), "d/NET.V2.PEL");
}

TEST_F(ModelFiles, LoadReadsTablesBesideTheModelAndWritesRemarks) {
    put("shape.dis", "1\n2\n3\n");
    put("m.pel", "A remark\np A 1 f\nt a cshape(0,0,1)\nv A k(1) 0\n");
    Net net;
    const LoadResult result = loadmodel(dir() + "m.pel", net, dir() + "quorla.rem");
    EXPECT_TRUE(result.loaded());
    // The first table read stands at index 1, and each line of shape.dis gives one point.
    EXPECT_EQ(net.table[1].points.size(), 3u);
    EXPECT_EQ(content("quorla.rem"), "A remark\r\n");
    // The remarks file is the program's own: a link of that name, as anyone may leave in a shared
    // folder, is replaced, and the file it points at is not written.
    put("victim.txt", "not the program's");
    std::filesystem::remove(dir_ / "quorla.rem");
    std::filesystem::create_symlink("victim.txt", dir_ / "quorla.rem");
    EXPECT_TRUE(loadmodel(dir() + "m.pel", net, dir() + "quorla.rem").loaded());
    EXPECT_EQ(content("victim.txt"), "not the program's");
    // Reading quorla.rem would follow a link, so its content alone could not show that the link
    // was replaced.
    EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "quorla.rem"));
    EXPECT_EQ(content("quorla.rem"), "A remark\r\n");
}

TEST_F(ModelFiles, LoadFailures) {
    Net net;
    put("m.pel", "p A 1 f\n");
    ASSERT_TRUE(loadmodel(dir() + "m.pel", net, dir() + "quorla.rem").loaded());
    // A missing file changes nothing.
    const LoadResult missing = loadmodel(dir() + "none.pel", net, dir() + "quorla.rem");
    EXPECT_FALSE(missing.opened);
    EXPECT_EQ(net.npla(), 1u);
    // A table name may not leave the model's folder.
    std::filesystem::create_directories(dir_ / "sub");
    // The table does exist, so the load below cannot fail merely for want of the file.
    put("sub/t.dis", "1\n");
    put("bad.pel", "t a csub/t(0,0,1)\n");
    const LoadResult outside = loadmodel(dir() + "bad.pel", net, dir() + "quorla.rem");
    ASSERT_TRUE(outside.error);
    // Terms count from 1: t, a, then csub/t(0,0,1).
    EXPECT_EQ(outside.error->term, 3);
    // Unlike a missing file, a model that opens but fails to read does not leave the earlier net
    // in place: its one place is gone.
    EXPECT_EQ(net.npla(), 0u);
}

TEST_F(ModelFiles, SaveKeepsThePreviousVersionAsBackup) {
    Net net;
    ASSERT_TRUE(savemodel(dir(), "model", net));
    EXPECT_EQ(content("model.pel"), "");
    EXPECT_EQ(content("model.peb"), "<none>");
    net.remark.push_back("One");
    ASSERT_TRUE(savemodel(dir(), "model.txt", net));
    EXPECT_EQ(content("model.pel"), "One\r\n");
    EXPECT_EQ(content("model.peb"), "");
    net.remark.push_back("Two");
    ASSERT_TRUE(savemodel(dir(), "model", net));
    EXPECT_EQ(content("model.pel"), "One\r\nTwo\r\n");
    EXPECT_EQ(content("model.peb"), "One\r\n");
}

TEST_F(ModelFiles, TheNewTextIsWholeOnDiskBeforeThePreviousVersionBecomesTheBackup) {
    Net net;
    net.remark.push_back("New");
    put("m.pel", "old model\r\n");
    put("m.peb", "old backup\r\n");
    ModelFileOps ops = disk_files();
    // Taken before ops.copy is replaced; a wrapper calling ops.copy itself would call itself
    // without end.
    const auto copy = ops.copy;
    bool new_text_was_on_disk = false;
    ops.copy = [&](const std::string& from, const std::string& to) {
        // Before the backup is made: the model file is still the old one, and a file beside it holds
        // the whole new text.
        EXPECT_EQ(content("m.pel"), "old model\r\n");
        EXPECT_EQ(content("m.peb"), "old backup\r\n");
        // The whole folder is searched, so the test does not depend on the name of the
        // intermediate file.
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            if (entry.path().filename() != "m.pel" && read_file(entry.path().string()) == "New\r\n")
                new_text_was_on_disk = true;
        return copy(from, to);
    };
    ASSERT_TRUE(savemodel(dir(), "m", net, ops));
    // Also fails if the save never called copy, in which case the checks inside the wrapper would
    // not have run.
    EXPECT_TRUE(new_text_was_on_disk);
    EXPECT_EQ(content("m.pel"), "New\r\n");
    EXPECT_EQ(content("m.peb"), "old model\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);  // nothing else left
}

TEST_F(ModelFiles, AFailedWriteLeavesBothFilesAsTheyWere) {
    Net net;
    net.remark.push_back("New");
    for (int fail_at = 1; fail_at <= 3; ++fail_at) {
        // Both files are put back each round, because a round that saves successfully changes
        // them.
        put("m.pel", "old model\r\n");
        put("m.peb", "old backup\r\n");
        int writes = 0;
        ModelFileOps ops = disk_files();
        const auto write = ops.write;
        ops.write = [&](const std::string& path, std::string_view bytes,
                        const std::function<bool()>& before) {
            // Writes and copies share one counter, so fail_at picks a step by its place in the
            // whole save. The chosen step returns false without touching the disk or calling
            // before.
            return ++writes == fail_at ? false : write(path, bytes, before);
        };
        const auto copy = ops.copy;
        ops.copy = [&](const std::string& from, const std::string& to) {
            return ++writes == fail_at ? false : copy(from, to);
        };
        const bool saved = savemodel(dir(), "m", net, ops);
        if (saved) {
            // A save may succeed only if the chosen step was never reached: with two steps in all,
            // fail_at 3 leaves writes at 2. Success after an injected failure would break this.
            EXPECT_GT(fail_at, writes);
            EXPECT_EQ(content("m.pel"), "New\r\n");
            EXPECT_EQ(content("m.peb"), "old model\r\n");
        } else {
            EXPECT_EQ(content("m.pel"), "old model\r\n") << "failing write " << fail_at;
            EXPECT_EQ(content("m.peb"), "old backup\r\n") << "failing write " << fail_at;
        }
    }
    // Without a previous backup, a failure leaves none behind.
    std::filesystem::remove(dir_ / "m.peb");
    put("m.pel", "old model\r\n");
    ModelFileOps ops = disk_files();
    const auto write = ops.write;
    ops.write = [&](const std::string& path, std::string_view bytes, const std::function<bool()>& before) {
        // The failure is chosen by target name here, not by count; copy stays the real one.
        return path.ends_with(".pel") ? false : write(path, bytes, before);
    };
    EXPECT_FALSE(savemodel(dir(), "m", net, ops));
    EXPECT_EQ(content("m.pel"), "old model\r\n");
    // An empty backup left behind would read as "" and fail here.
    EXPECT_EQ(content("m.peb"), "<none>");
}

}  // namespace
}  // namespace quorla
