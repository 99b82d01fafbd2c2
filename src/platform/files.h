// Files as the program sees them: one drive, "/" as separator, names found with or without regard to case.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorla {

/// One entry of a directory listing.
struct DirEntry {
    std::string name;         // the true name on disk
    bool directory = false;   // a folder (never "." or "..")
    std::uintmax_t size = 0;  // bytes, for files
};

/// The entries of a directory, unsorted; nothing when it cannot be read.
[[nodiscard]] std::optional<std::vector<DirEntry>> list_directory(const std::string& dir);

/// The path as written when it exists, else the one entry of its directory whose name matches without
/// regard to case ("English.hlp" finds english.hlp), else the path unchanged.
std::string resolve_name(const std::string& path);

/// The whole file as bytes (names resolved as above); nothing when it cannot be read or is no file
/// (a folder, a pipe, a device).
[[nodiscard]] std::optional<std::string> read_file(const std::string& path);

/// Writes a whole file so that a failure or a kill leaves the old file or the new one: a temporary file
/// beside it, sync, rename. Permissions are kept and respected (a file the user may not write is not
/// replaced), and a symbolic link keeps pointing at the file written.
[[nodiscard]] bool write_file_safely(const std::string& path, std::string_view bytes);

/// The same, with a step between: once the new text is whole on disk, and before it takes the old
/// file's place, before_replace runs; when it fails, the old file stays and nothing is left behind.
[[nodiscard]] bool write_file_safely(const std::string& path, std::string_view bytes,
                                     const std::function<bool()>& before_replace);

/// Makes to a copy of the file from (names resolved as above), written safely and in pieces, so a
/// large file is never held in memory; false when from is no file or anything failed.
[[nodiscard]] bool copy_file_safely(const std::string& from, const std::string& to);

/// A file written in pieces as write_file_safely writes it whole: the pieces go to a temporary file
/// beside it, and only commit puts that in the file's place. Until then, and after any failure, the
/// old file stays; a SafeFile that is not committed leaves nothing behind.
class SafeFile {
  public:
    explicit SafeFile(const std::string& path);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    /// Adds bytes; false from the first failure on.
    [[nodiscard]] bool write(std::string_view bytes);
    /// Syncs the new file, runs before_replace when one is given, and then puts the new file in the
    /// old one's place; false when anything failed, before_replace included.
    [[nodiscard]] bool commit(const std::function<bool()>& before_replace = {});

  private:
    std::string target_;  // the file replaced (a symbolic link is followed)
    std::string temp_;    // the temporary file beside it
    int fd_ = -1;
    bool ok_ = false;
};

/// Appends bytes to a file, creating it when missing.
[[nodiscard]] bool append_file(const std::string& path, std::string_view bytes);

/// Lines joined as a text file: each line ended by CR LF.
std::string text_file(const std::vector<std::string>& lines);

bool erase_file(const std::string& path);        // true when a file was removed
bool file_exists(const std::string& path);       // a regular file (names resolved as above)
bool file_readable(const std::string& path);     // a regular file that this program may read
bool directory_exists(const std::string& path);  // a folder
bool name_taken(const std::string& path);        // anything of this very name: a file, folder or link

/// The current directory with a trailing "/".
std::string current_directory();
[[nodiscard]] bool change_directory(const std::string& path);

/// The folder of the running executable with a trailing "/", however it was started.
std::string executable_directory();

/// Directory part of a path up to and including its last "/" (empty when there is none).
std::string directory_part(const std::string& path);
/// The name after the last "/".
std::string name_part(const std::string& path);

}  // namespace quorla
