#include "files/in_place_write.h"

#include "files/system_calls.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace tumblo {

namespace {

// A write of at most this much at the start of a file is never torn.
constexpr std::size_t Page = 4096;

bool exceedsFileSizeLimit(std::size_t size) {
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           size > limit.rlim_cur;
}

} // namespace

std::error_code writeInPlace(int fd, long long oldSize, std::string_view bytes, char endMark) {
    // Reserving room that the size does not show passes the file-size
    // limit, so that is looked at here.
    if (exceedsFileSizeLimit(bytes.size())) {
        return std::make_error_code(std::errc::file_too_large);
    }
    const auto old = static_cast<std::size_t>(oldSize < 0 ? 0 : oldSize);
    // Not every file system can reserve room; the write finds out there.
    if (old < bytes.size() &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP) {
        return lastError();
    }
    std::error_code error;
    if (old <= Page && bytes.size() <= Page) {
        std::string whole(bytes);
        if (old > whole.size()) {
            whole.resize(old, endMark);
        }
        error = writeAll(fd, whole);
    } else if (::ftruncate(fd, 0) != 0) {
        return lastError();
    } else {
        error = writeAll(fd, bytes);
    }
    if (error) {
        return error;
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) {
        return lastError();
    }
    return {};
}

} // namespace tumblo
