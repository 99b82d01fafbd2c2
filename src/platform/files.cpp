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

/// The file that a write to path really replaces: a symbolic link is followed to its target.
std::string write_target(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec)) return path;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    return target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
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
    const auto entries = list_directory(dir.empty() ? "." : dir);
    if (!entries) return path;
    for (const auto& e : *entries)
        if (equal_nocase(e.name, name)) return dir + e.name;
    return path;
}

std::optional<std::string> read_file(const std::string& path) {
    const std::string real = resolve_name(path);
    std::error_code ec;
    if (fs::is_directory(real, ec)) return std::nullopt;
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

bool write_file_safely(const std::string& path, std::string_view bytes) {
    const std::string target = write_target(path);
    std::string temp = target + ".tmpXXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    sync_directory(directory_part(target));
    return true;
}

bool append_file(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = write_all(fd, bytes);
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

bool rename_file(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(resolve_name(path), ec);
}

bool directory_exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path.empty() ? "." : path, ec);
}

bool directory_writable(const std::string& path) {
    return ::access(path.empty() ? "." : path.c_str(), W_OK) == 0;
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
