#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace tumblo {

// A file from outside, opened for reading only when it is a regular file no
// larger than a limit. Pipes, devices, sockets and folders are refused
// before anything is read, and the open never waits: a FIFO without a
// writer or a device that blocks cannot hold the game up. Files of the
// kernel's own file systems (/proc, /sys and the like) are refused too, and
// so is a file that says it is empty on a file system that does not store
// files: such files are made as they are read. Symbolic links are followed,
// so a link is judged by what it names.
class RegularFile {
  public:
    RegularFile(const std::string& path, std::size_t maxSize);
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    bool isOpen() const { return fd_ >= 0; }
    // Why the file is not open: the system's reason, not_supported for
    // something that is no regular file with content of its own, file_too_large above the limit.
    std::error_code error() const { return error_; }

    // Appends up to `count` further bytes to `out`; returns how many, 0 at
    // the end of the file or on a read error (which ends the file as well).
    std::size_t read(std::string& out, std::size_t count);

  private:
    int fd_ = -1;
    std::error_code error_;
};

// The whole content of the regular file at `path`, or nothing when it cannot
// be opened, is no regular file or holds more than `maxSize` bytes (also when
// it grows past that while being read); `why`, when given, is then told
// the reason (see RegularFile::error).
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxSize,
                                           std::error_code* why = nullptr);

} // namespace tumblo
