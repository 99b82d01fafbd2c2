/*
 * Shuts the process in with Landlock, points its printer ports and PATH into a folder, and detects
 * changes in folders by comparing modification times. The kernel restriction cannot be lifted once
 * set, and children inherit it. The listing does not depend on it: one snapshot is taken at
 * construction and a fresh one at each comparison.
 */
#include "monkey/confine.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// Rights of later kernels that older headers do not name yet; the kernel says which it knows.
#ifndef LANDLOCK_ACCESS_FS_REFER
#define LANDLOCK_ACCESS_FS_REFER (1ULL << 13)
#endif
#ifndef LANDLOCK_ACCESS_FS_TRUNCATE
#define LANDLOCK_ACCESS_FS_TRUNCATE (1ULL << 14)
#endif

namespace quorla::monkey {
namespace {

/// The rights to change the file system that the kernel's first three rule sets know.
std::uint64_t write_rights(int abi) {
    std::uint64_t rights = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                           LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                           LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                           LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                           LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
    // The kernel rejects a rule set with rights it does not know, so version 2 adds REFER but not
    // TRUNCATE.
    if (abi >= 2) rights |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3) rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
    return rights;
}

}  // namespace

bool confine_writes(const std::string& dir) {
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) return false;
    const std::uint64_t writes = write_rights(int(abi));
    landlock_ruleset_attr ruleset{};
    // A handled right is denied wherever no rule grants it; execution is handled here but never
    // granted.
    ruleset.handled_access_fs = writes | LANDLOCK_ACCESS_FS_EXECUTE;
    const int rules = int(::syscall(SYS_landlock_create_ruleset, &ruleset, sizeof ruleset, 0));
    if (rules < 0) return false;
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = writes;  // nothing may be executed, not even beneath dir
    beneath.parent_fd = ::open(dir.c_str(), O_PATH | O_CLOEXEC);
    bool ok = beneath.parent_fd >= 0 &&
              ::syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0;
    // The rule keeps its own hold on the folder, so the descriptor can go.
    if (beneath.parent_fd >= 0) ::close(beneath.parent_fd);
    // Without privileges the kernel refuses the restriction unless no-new-privileges is set first.
    ok = ok && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    ::close(rules);
    return ok;
}

void fence_devices(const std::string& dir) {
    const char* ports[] = {"QUORLA_LPT1", "QUORLA_LPT2", "QUORLA_LPT3", "QUORLA_COM1", "QUORLA_COM2"};
    // Plain joining, so dir ends in a slash: "/tmp/r/" gives "/tmp/r/QUORLA_LPT1.prn".
    for (const char* port : ports) ::setenv(port, (dir + port + ".prn").c_str(), 1);
    fs::create_directories(dir + "nobin");
    ::setenv("PATH", (dir + "nobin").c_str(), 1);
}

// dirs_ is declared before before_, so it is already filled when take reads it.
Listing::Listing(std::vector<std::string> dirs) : dirs_(std::move(dirs)), before_(take(dirs_)) {}

std::map<std::string, long long> Listing::take(const std::vector<std::string>& dirs) {
    std::map<std::string, long long> entries;
    for (const std::string& dir : dirs) {
        std::error_code ec;
        // Not recursive; a missing folder sets ec and adds nothing.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            const auto when = fs::last_write_time(it->path(), ec);
            // An unreadable time counts as 0, and the increment then resets ec, so the walk goes
            // on.
            entries[it->path().string()] = ec ? 0 : (long long)when.time_since_epoch().count();
        }
    }
    return entries;
}

std::vector<std::string> Listing::changes(const std::string& skip) const {
    std::vector<std::string> changed;
    for (const auto& [path, when] : take(dirs_)) {
        // The second test passes over the folders above skip, whose times change with their
        // contents: for "/tmp/r/" that is "/tmp/r" and "/tmp".
        if (path.rfind(skip, 0) == 0 || skip.rfind(path + "/", 0) == 0) continue;
        const auto old = before_.find(path);
        if (old == before_.end() || old->second != when) changed.push_back(path);
    }
    return changed;
}

}  // namespace quorla::monkey
