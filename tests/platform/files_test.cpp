#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace quorla {
namespace {

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("quorla-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

TEST_F(FilesTest, SafeWriteReplacesWholeAndKeepsPermissionsAndLinks) {
    ASSERT_TRUE(write_file_safely(path("net.pel"), "old"));
    ::chmod(path("net.pel").c_str(), 0600);
    std::filesystem::create_symlink("net.pel", path("link.pel"));
    ASSERT_TRUE(write_file_safely(path("link.pel"), "new text"));
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.pel")));
    EXPECT_EQ(read_file(path("net.pel")).value(), "new text");
    struct stat st {};
    ASSERT_EQ(::stat(path("net.pel").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // No temporary file is left behind.
    int count = 0;
    const auto entries = list_directory(dir_.string());
    for (const auto& e : *entries) count += e.name.find(".tmp") == std::string::npos ? 0 : 1;
    EXPECT_EQ(count, 0);
    // A link to a link: the file at the end of the chain takes the text, and both links stay links.
    std::filesystem::create_symlink("link.pel", path("current.pel"));
    ASSERT_TRUE(write_file_safely(path("current.pel"), "newest"));
    EXPECT_TRUE(std::filesystem::is_symlink(path("current.pel")));
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.pel")));
    EXPECT_EQ(read_file(path("net.pel")).value(), "newest");
}

TEST_F(FilesTest, FailedWriteLeavesOldFile) {
    ASSERT_TRUE(write_file_safely(path("a.txt"), "keep"));
    EXPECT_FALSE(write_file_safely(path("missing/b.txt"), "x"));
    if (::geteuid() != 0) {  // root may write anywhere
        ::chmod(dir_.c_str(), 0500);
        EXPECT_FALSE(write_file_safely(path("a.txt"), "lost"));
        ::chmod(dir_.c_str(), 0700);
    }
    EXPECT_EQ(read_file(path("a.txt")).value(), "keep");
}

TEST_F(FilesTest, NamesResolveWithoutRegardToCase) {
    ASSERT_TRUE(write_file_safely(path("english.hlp"), "help"));
    EXPECT_EQ(resolve_name(path("English.hlp")), path("english.hlp"));
    EXPECT_EQ(read_file(path("ENGLISH.HLP")).value(), "help");
    EXPECT_FALSE(read_file(path("german.hlp")).has_value());
    EXPECT_EQ(text_file({"a", "b"}), "a\r\nb\r\n");
    EXPECT_EQ(directory_part("/x/y/z.pel"), "/x/y/");
    EXPECT_EQ(name_part("/x/y/z.pel"), "z.pel");
}

}  // namespace
}  // namespace quorla
