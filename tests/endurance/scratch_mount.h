// A small file system of its own for one test: a folder that can be made read-only or full. Mounting
// needs the right to mount; where that is missing the test is skipped.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace quorla::testing {

class ScratchMount {
  public:
    /// Mounts a memory file system of `bytes` on a new folder of its own, so that no other run and no
    /// mount left by a run that crashed stands in its way; check mounted() after.
    explicit ScratchMount(std::size_t bytes) {
        std::string dir = (std::filesystem::temp_directory_path() / "quorla_disk_XXXXXX").string();
        if (!::mkdtemp(dir.data())) return;
        dir_ = dir + "/";
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        mounted_ = ::mount("quorla-test", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~ScratchMount() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        if (!dir_.empty()) ::rmdir(dir_.c_str());
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return mounted_; }
    /// The mounted folder, ending in "/".
    const std::string& dir() const { return dir_; }
    /// Nobody may write any more, the owner included.
    [[nodiscard]] bool make_read_only() {
        return ::mount("quorla-test", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    /// Fills the rest of the space with one file; true when the disk is full afterwards.
    [[nodiscard]] bool fill(const std::string& name) const {
        FILE* f = std::fopen((dir_ + name).c_str(), "wb");
        if (!f) return false;
        static const char block[512] = {};
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block) {
        }
        while (std::fwrite(block, 1, 1, f) == 1) {
        }
        std::fclose(f);
        return true;
    }

  private:
    std::string dir_;  // ends in "/"
    bool mounted_ = false;
};

}  // namespace quorla::testing
