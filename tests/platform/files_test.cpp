#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

/// Runs body as an ordinary user (the one named nobody when the test runs as root, so that file
/// permissions bind) in a child process; returns body's result.
template <class Body>
bool as_ordinary_user(const std::filesystem::path& dir, Body body) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && ::chown(dir.c_str(), kNobody, kNobody) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        ::_exit(body() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST_F(FilesTest, AFileTheUserMayNotWriteIsNotReplaced) {
    ::chmod(dir_.c_str(), 0777);
    const std::string locked = path("locked.pel");
    const std::string open = path("open.pel");
    const auto make = [](const std::string& file, mode_t mode) {
        return write_file_safely(file, "old") && ::chmod(file.c_str(), mode) == 0 &&
               (::geteuid() != 0 || ::chown(file.c_str(), 65534, 65534) == 0);
    };
    ASSERT_TRUE(make(locked, 0444));
    ASSERT_TRUE(make(open, 0644));
    // A read-only file is refused, as opening it for writing would be; renaming a new file over it
    // would pass over its permission. A writable file beside it is replaced as always.
    EXPECT_FALSE(as_ordinary_user(dir_, [&] { return write_file_safely(locked, "new"); }));
    EXPECT_EQ(read_file(locked).value(), "old");
    EXPECT_TRUE(as_ordinary_user(dir_, [&] { return write_file_safely(open, "new"); }));
    EXPECT_EQ(read_file(open).value(), "new");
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
