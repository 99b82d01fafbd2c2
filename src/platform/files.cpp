#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/text.h"

namespace fs = std::filesystem;

namespace quorla {
namespace {

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

/// The file that a write to path really replaces: symbolic links are followed, a link to a link
/// too, to the file at the end of the chain (a loop stops after a bounded number of links).
std::string write_target(const std::string& path) {
    constexpr int kMostLinks = 40;
    std::string at = path;
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(at, ec)) return at;
        const fs::path target = fs::read_symlink(at, ec);
        if (ec) return at;
        at = target.is_absolute() ? target.string() : (fs::path(at).parent_path() / target).string();
    }
    return at;
}

void sync_directory(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::vector<DirEntry>> list_directory(const std::string& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir.empty() ? "." : dir, ec);
    if (ec) return std::nullopt;
    std::vector<DirEntry> entries;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        DirEntry entry;
        entry.name = it->path().filename().string();
        entry.directory = it->is_directory(ec);
        if (!entry.directory) entry.size = it->is_regular_file(ec) ? it->file_size(ec) : 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string directory_part(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string name_part(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string resolve_name(const std::string& path) {
    std::error_code ec;
    if (path.empty() || fs::exists(path, ec)) return path;
    const std::string dir = directory_part(path);
    const std::string name = name_part(path);
    // Names only: a folder of thousands of files is searched without a look at each file.
    fs::directory_iterator it(dir.empty() ? "." : dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string found = it->path().filename().string();
        if (equal_nocase(found, name)) return dir + found;
    }
    return path;
}

std::optional<std::string> read_file(const std::string& path) {
    const std::string real = resolve_name(path);
    std::error_code ec;
    // Only files: a pipe would wait for a writer for ever and a device may never end.
    if (!fs::is_regular_file(real, ec)) return std::nullopt;
    std::ifstream in(real, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Room for the whole file at once, so a large model is not held twice while it is read; a file
    // that grows meanwhile, or has no size, is still read to its end.
    const std::streamoff size = in.tellg();
    if (size >= 0) in.seekg(0);
    in.clear();
    std::string bytes;
    if (size > 0) bytes.reserve(std::size_t(size));
    char block[65536];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, std::size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

SafeFile::SafeFile(const std::string& path) : target_(write_target(path)) {
    // A file that the user may not write stays as it is, as it would if it were opened for writing:
    // renaming a new file over it would pass over its permission.
    if (::access(target_.c_str(), F_OK) == 0 && ::access(target_.c_str(), W_OK) != 0) return;
    // The temporary name is the file's own, cut so that the suffix still fits the longest name the
    // disk takes: a file of the longest name is saved too.
    constexpr std::size_t kSuffix = 10;  // ".tmpXXXXXX"
    temp_ = directory_part(target_) + name_part(target_).substr(0, NAME_MAX - kSuffix) + ".tmpXXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0) return;
    struct stat old {};
    const mode_t mode = ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    ok_ = ::fchmod(fd_, mode) == 0;
}

SafeFile::~SafeFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
}

bool SafeFile::write(std::string_view bytes) {
    ok_ = ok_ && fd_ >= 0 && write_all(fd_, bytes);
    return ok_;
}

bool SafeFile::commit(const std::function<bool()>& before_replace) {
    if (fd_ < 0) return false;
    bool ok = ok_ && ::fsync(fd_) == 0;
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok && before_replace) ok = before_replace();
    if (ok) ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        ::unlink(temp_.c_str());
        return false;
    }
    sync_directory(directory_part(target_));
    return true;
}

bool write_file_safely(const std::string& path, std::string_view bytes) {
    SafeFile file(path);
    return file.write(bytes) && file.commit();
}

bool write_file_safely(const std::string& path, std::string_view bytes,
                       const std::function<bool()>& before_replace) {
    SafeFile file(path);
    return file.write(bytes) && file.commit(before_replace);
}

bool copy_file_safely(const std::string& from, const std::string& to) {
    const int in = ::open(resolve_name(from).c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat info {};
    bool ok = ::fstat(in, &info) == 0 && S_ISREG(info.st_mode);
    SafeFile out(to);
    char block[65536];
    while (ok) {
        const ssize_t n = ::read(in, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = out.write(std::string_view(block, std::size_t(n)));
    }
    ::close(in);
    return ok && out.commit();
}

bool append_file(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // A write cut short (a full disk) is taken back, so the file never ends in half a line.
    const off_t before = ::lseek(fd, 0, SEEK_END);
    bool ok = write_all(fd, bytes);
    if (!ok && before >= 0) (void)::ftruncate(fd, before);
    return (::close(fd) == 0) && ok;
}

std::string text_file(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out.append(line).append("\r\n");
    return out;
}

bool erase_file(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    return fs::remove(path, ec);
}

bool name_taken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));  // a link that leads nowhere is there too
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(resolve_name(path), ec);
}

bool file_readable(const std::string& path) {
    const std::string real = resolve_name(path);
    std::error_code ec;
    return fs::is_regular_file(real, ec) && ::access(real.c_str(), R_OK) == 0;
}

bool directory_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path.empty() ? "." : path, ec);
}

std::string current_directory() {
    std::error_code ec;
    std::string dir = fs::current_path(ec).string();
    if (ec) return "./";
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

bool change_directory(const std::string& path) { return ::chdir(path.c_str()) == 0; }

std::string executable_directory() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return current_directory();
    std::string dir = self.parent_path().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace quorla
