#include "files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tumblo {

namespace {

std::error_code systemError() {
    return {errno, std::generic_category()};
}

// Empty when `info` is a regular file of at most `maxSize` bytes.
std::error_code unfitness(const struct stat& info, std::size_t maxSize) {
    if (!S_ISREG(info.st_mode)) {
        return std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory
                                                          : std::errc::not_supported);
    }
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxSize) {
        return std::make_error_code(std::errc::file_too_large);
    }
    return {};
}

} // namespace

RegularFile::RegularFile(const std::string& path, std::size_t maxSize) {
    // Look first, so that a device is not even opened (opening some has
    // effects of its own); then check again what was opened, in case the
    // name was swapped in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error_ = systemError();
        return;
    }
    if ((error_ = unfitness(info, maxSize))) {
        return;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = systemError();
        return;
    }
    if (::fstat(fd_, &info) != 0) {
        error_ = systemError();
    } else {
        error_ = unfitness(info, maxSize);
    }
    if (error_) {
        ::close(fd_);
        fd_ = -1;
    }
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t RegularFile::read(std::string& out, std::size_t count) {
    if (fd_ < 0 || count == 0) {
        return 0;
    }
    const std::size_t start = out.size();
    out.resize(start + count);
    ssize_t got = 0;
    do {
        got = ::read(fd_, out.data() + start, count);
    } while (got < 0 && errno == EINTR);
    const std::size_t taken = got > 0 ? static_cast<std::size_t>(got) : 0;
    out.resize(start + taken);
    return taken;
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxSize) {
    RegularFile file(path, maxSize);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    constexpr std::size_t Chunk = 64 * 1024;
    std::string bytes;
    // One byte more than allowed tells a file that grew past the limit.
    while (bytes.size() <= maxSize) {
        if (file.read(bytes, std::min(Chunk, maxSize + 1 - bytes.size())) == 0) {
            return bytes;
        }
    }
    return std::nullopt;
}

} // namespace tumblo
