// Keeping a monkey run to its scratch folder: the kernel refuses every write outside it and every
// program start, and a listing before and after shows that nothing appeared elsewhere.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorla::monkey {

/// From now on this process (and any child) may change files only beneath dir and may start no
/// program. False when the kernel cannot confine a process so; then only the listings guard.
[[nodiscard]] bool confine_writes(const std::string& dir);

/// Sets the printer ports to files in dir and PATH to an empty folder in it, so that printing
/// writes nothing real and a "#" transition finds no program.
void fence_devices(const std::string& dir);

/// The entries of some folders with their times of change; dirs may be missing.
class Listing {
  public:
    explicit Listing(std::vector<std::string> dirs);
    /// Entries that are new or changed since the listing was taken, except beneath skip.
    [[nodiscard]] std::vector<std::string> changes(const std::string& skip) const;

  private:
    static std::map<std::string, long long> take(const std::vector<std::string>& dirs);
    std::vector<std::string> dirs_;
    std::map<std::string, long long> before_;
};

}  // namespace quorla::monkey
