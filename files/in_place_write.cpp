#include "files/in_place_write.h"

#include "files/system_calls.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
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

// Room for `length` bytes at the start of the file, `old` bytes long, so
// that writing them there cannot run out of space: what the file lacks
// there (past its end, or holes) is taken now.
std::error_code reserve(int fd, std::size_t old, std::size_t length, char endMark) {
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) == 0) {
        return {};
    }
    if (errno != EOPNOTSUPP) {
        return lastError();
    }
    // No fallocate here. A file that does not grow has its room.
    if (length <= old) {
        return {};
    }
    // End marks written past the end take the room the file grows into,
    // and a reader still stops where the old content ends.
    const std::string behind(length + 1, endMark);
    for (std::size_t done = 0; done < behind.size();) {
        const ssize_t written = ::pwrite(fd, behind.data() + done, behind.size() - done,
                                         static_cast<off_t>(old + done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            const std::error_code error = lastError();
            // Back to the old length; the write's error is the one to tell.
            const int cut = ::ftruncate(fd, static_cast<off_t>(old));
            static_cast<void>(cut);
            return error;
        }
        done += static_cast<std::size_t>(written);
    }
    return {};
}

} // namespace

std::error_code writeInPlace(int fd, long long oldSize, std::string_view bytes, char endMark) {
    // Reserving room that the size does not show passes the file-size
    // limit, so that is looked at here.
    if (exceedsFileSizeLimit(bytes.size())) {
        return std::make_error_code(std::errc::file_too_large);
    }
    const auto old = static_cast<std::size_t>(std::max(oldSize, 0LL));
    // From this write on, the file reads as the new one.
    std::string first(bytes);
    if (old > first.size() && first.size() < Page) {
        first.resize(std::min(old, Page), endMark);
    }
    if (auto error = reserve(fd, old, first.size(), endMark)) {
        return error;
    }
    if (auto error = writeAll(fd, first)) {
        return error;
    }
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd) != 0) {
        return lastError();
    }
    return {};
}

} // namespace tumblo
