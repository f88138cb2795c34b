#include "files/file_save.h"

#include "files/file_attributes.h"
#include "files/save_temporary.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>

namespace tumblo {

namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// While it lives, a write past the file-size limit fails with EFBIG instead
// of ending the process by SIGXFSZ.
class FileSizeSignalIgnored {
  public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &previous_);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;
    ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }

  private:
    struct sigaction previous_ {};
};

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int get() const { return fd_; }

  private:
    int fd_;
};

// A file's place: the folder (open) and the name in it.
struct Place {
    std::string folderPath;
    std::string name;
};

Place placeOf(const std::string& path) {
    const fs::path whole(path);
    const fs::path folder = whole.parent_path();
    return {folder.empty() ? std::string(".") : folder.string(), whole.filename().string()};
}

// The chain of symbolic links at the end of `path` followed to the name it
// ends in; only used once the kernel has followed the same chain and found
// no file at its end.
std::optional<std::string> followDanglingLinks(std::string path, std::error_code& error) {
    constexpr int MaxLinks = 40; // as the kernel allows
    for (int link = 0; link < MaxLinks; ++link) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) == target.size()) {
            error = length < 0 ? lastError() : std::make_error_code(std::errc::filename_too_long);
            return std::nullopt;
        }
        const fs::path next(std::string(target.data(), static_cast<std::size_t>(length)));
        path = next.is_absolute() ? next.string() : (fs::path(path).parent_path() / next).string();
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
}

// Where the file open as `fd` really lies, as the kernel knows it; empty
// when that cannot be told.
std::string realPathOf(int fd) {
    std::array<char, 4096> target{};
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(self.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) == target.size() || target[0] != '/') {
        return {};
    }
    return std::string(target.data(), static_cast<std::size_t>(length));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool mayWrite(int folder, const std::string& name) {
    return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0;
}

std::error_code writeAll(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return {};
}

bool exceedsFileSizeLimit(std::size_t size) {
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           size > limit.rlim_cur;
}

void syncFolder(int folder) {
    // The rename is done: a folder that cannot be synced does not undo it.
    ::fsync(folder);
}

// The same file, new content: room is reserved without changing the size,
// the old bytes are overwritten, then the file is cut to the new length. A
// stop at any point leaves the old bytes, or the new ones (followed by the
// rest of a longer old file until the cut), never bytes that are neither.
std::error_code writeInPlace(int folder, const Place& place, const struct stat& expected,
                             std::string_view bytes) {
    // Non-blocking and not through a link, in case the name was swapped
    // for a pipe or a link meanwhile.
    Descriptor file(::openat(folder, place.name.c_str(),
                             O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        return lastError();
    }
    if (!S_ISREG(info.st_mode) || !sameFile(info, expected)) {
        return std::make_error_code(std::errc::not_supported);
    }
    // Room first, so that a full disk or a file-size limit fails before any
    // old byte is overwritten (reserving room that the size does not show
    // passes the limit, so it is looked at here).
    if (exceedsFileSizeLimit(bytes.size())) {
        return std::make_error_code(std::errc::file_too_large);
    }
    // Not every file system can reserve room; the write finds out there.
    if (static_cast<std::size_t>(info.st_size) < bytes.size() &&
        ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP) {
        return lastError();
    }
    if (auto error = writeAll(file.get(), bytes, 0)) {
        return error;
    }
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(file.get()) != 0) {
        return lastError();
    }
    return {};
}

struct Replaced {
    std::error_code error;
    // The owner of the old file could not be given to the copy.
    bool ownerWouldChange = false;
};

// Writes `bytes` to a temporary file in the folder and renames it to the
// place's name; `old` (open for reading, or -1) is the file being replaced,
// `oldInfo` what it is.
Replaced replaceByRename(int folder, const Place& place, std::string_view bytes, int old,
                         const struct stat& oldInfo) {
    SaveTemporary temporary(folder, S_IRUSR | S_IWUSR);
    if (temporary.error()) {
        return {temporary.error()};
    }
    const int file = temporary.fd();
    // Owner first: a change of owner clears the set-id bits of the mode.
    if ((oldInfo.st_uid != ::geteuid() || oldInfo.st_gid != ::getegid()) &&
        ::fchown(file, oldInfo.st_uid, oldInfo.st_gid) != 0) {
        return {{}, true};
    }
    if (old >= 0) {
        copyAttributes(old, file);
    }
    // The mode last: it also sets the mask of an access control list.
    if (::fchmod(file, oldInfo.st_mode & 07777) != 0) {
        return {lastError()};
    }
    if (auto error = writeAll(file, bytes, 0)) {
        return {error};
    }
    if (::fsync(file) != 0) {
        return {lastError()};
    }
    if (auto error = temporary.replace(place.name)) {
        return {error};
    }
    syncFolder(folder);
    return {};
}

// Writes `bytes` as a new file `place.name` in the folder.
std::error_code createNew(int folder, const Place& place, std::string_view bytes) {
    SaveTemporary temporary(folder, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (temporary.error()) {
        return temporary.error();
    }
    if (auto error = writeAll(temporary.fd(), bytes, 0)) {
        return error;
    }
    if (::fsync(temporary.fd()) != 0) {
        return lastError();
    }
    if (auto error = temporary.create(place.name)) {
        return error;
    }
    syncFolder(folder);
    return {};
}

Descriptor openFolder(const std::string& path) {
    // Read access is needed for the sync only; a folder without it is still
    // written.
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return Descriptor(folder >= 0 ? folder
                                  : ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// A save where nothing is under the name yet (or under the name a link
// points to).
std::error_code saveNew(const std::string& path, std::string_view bytes) {
    const Place place = placeOf(path);
    const Descriptor folder = openFolder(place.folderPath);
    if (folder.get() < 0) {
        return lastError();
    }
    removeStaleTemporaries(folder.get());
    return createNew(folder.get(), place, bytes);
}

// A save over the regular file open (as a path only) as `target`.
std::error_code saveOver(int target, const struct stat& info, const std::string& chosen,
                         std::string_view bytes) {
    // The kernel has followed the links; the file's real place comes from
    // the open file, and is checked to hold that file still.
    std::string real = realPathOf(target);
    if (real.empty()) {
        real = chosen;
    }
    const Place place = placeOf(real);
    const Descriptor folder = openFolder(place.folderPath);
    struct stat there {};
    if (folder.get() < 0 ||
        ::fstatat(folder.get(), place.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
        return lastError();
    }
    if (!sameFile(there, info)) {
        return std::make_error_code(std::errc::not_supported);
    }
    // A read-only file stays unwritten, as a plain write would leave it.
    if (!mayWrite(folder.get(), place.name)) {
        return lastError();
    }
    if (info.st_nlink > 1 || !mayWrite(folder.get(), ".")) {
        return writeInPlace(folder.get(), place, info, bytes);
    }
    removeStaleTemporaries(folder.get());
    // Read only for its attributes: without the right to read them, they
    // are not copied.
    const Descriptor old(::openat(folder.get(), place.name.c_str(),
                                  O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    const Replaced replaced = replaceByRename(folder.get(), place, bytes, old.get(), info);
    return replaced.ownerWouldChange ? writeInPlace(folder.get(), place, info, bytes)
                                     : replaced.error;
}

} // namespace

std::error_code saveFileAs(const std::string& chosen, std::string_view bytes) {
    const FileSizeSignalIgnored fileSizeSignalIgnored;
    // The kernel follows the links of the chosen name, with its own rules
    // for links in shared folders; nothing is opened for reading or writing
    // yet, so a pipe or device is not even touched.
    const Descriptor target(::open(chosen.c_str(), O_PATH | O_CLOEXEC));
    if (target.get() < 0) {
        if (errno != ENOENT) {
            return lastError();
        }
        // Nothing there yet, or a link whose file does not exist (its
        // folder may be missing too, which the create reports).
        std::error_code error;
        const std::optional<std::string> path = followDanglingLinks(chosen, error);
        return path ? saveNew(*path, bytes) : error;
    }
    struct stat info {};
    if (::fstat(target.get(), &info) != 0) {
        return lastError();
    }
    if (S_ISDIR(info.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!S_ISREG(info.st_mode)) {
        return std::make_error_code(std::errc::not_supported);
    }
    return saveOver(target.get(), info, chosen, bytes);
}

} // namespace tumblo
