#include "game/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>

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
    // Closes now, so that a failing close is seen.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// The chain of symbolic links at the end of `path` followed to the name it
// ends in, which need not exist yet.
std::optional<std::string> followLinks(std::string path, std::error_code& error) {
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

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

bool mayWrite(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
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

// The same file, new content: the old bytes are overwritten, then the file
// is cut to the new length.
std::error_code writeInPlace(const std::string& path, std::string_view bytes) {
    // Non-blocking, in case the name was swapped for a pipe meanwhile.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        return lastError();
    }
    if (!S_ISREG(info.st_mode)) {
        return std::make_error_code(std::errc::not_supported);
    }
    // Room first, so that a full disk or a file-size limit fails before any
    // old byte is overwritten. Not every file system can reserve room; the
    // write finds out there.
    if (static_cast<std::size_t>(info.st_size) < bytes.size() &&
        ::fallocate(file.get(), 0, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP) {
        return lastError();
    }
    if (auto error = writeAll(file.get(), bytes, 0)) {
        return error;
    }
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(file.get()) != 0 || !file.close()) {
        return lastError();
    }
    return {};
}

// A new file with a short, fresh name in `folder`, so that even a target
// name at the length limit leaves room for it.
std::error_code createTemporary(const std::string& folder, std::string& name, int& fd) {
    constexpr char Hex[] = "0123456789abcdef";
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = folder + "/.tumblo-";
        for (unsigned bits = random(), digit = 0; digit < 8; ++digit, bits >>= 4) {
            name += Hex[bits & 15U];
        }
        name += ".tmp";
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd >= 0 ? std::error_code() : lastError();
        }
    }
    return std::make_error_code(std::errc::file_exists);
}

void syncFolder(const std::string& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename is done: a folder that cannot be synced does not undo it.
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

struct Replaced {
    std::error_code error;
    // The owner of the old file could not be given to the copy.
    bool ownerWouldChange = false;
};

// Writes `bytes` to a temporary file and renames it to `path`; `old` is the
// file being replaced, if there is one.
Replaced replaceByRename(const std::string& path, std::string_view bytes, const struct stat* old) {
    const std::string folder = folderOf(path);
    std::string temporary;
    int fd = -1;
    if (auto error = createTemporary(folder, temporary, fd)) {
        return {error};
    }
    Descriptor file(fd);
    Replaced result;
    if (old != nullptr) {
        // Owner first: a change of owner clears the set-id bits of the mode.
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(file.get(), old->st_uid, old->st_gid) != 0) {
            result.ownerWouldChange = true;
        } else if (::fchmod(file.get(), old->st_mode & 07777) != 0) {
            result.error = lastError();
        }
    }
    if (!result.error && !result.ownerWouldChange) {
        result.error = writeAll(file.get(), bytes, 0);
    }
    if (!result.error && !result.ownerWouldChange) {
        if (::fsync(file.get()) != 0 || !file.close() ||
            ::rename(temporary.c_str(), path.c_str()) != 0) {
            result.error = lastError();
        } else {
            syncFolder(folder);
            return result;
        }
    }
    ::unlink(temporary.c_str());
    return result;
}

} // namespace

std::error_code saveFileAs(const std::string& chosen, std::string_view bytes) {
    const FileSizeSignalIgnored fileSizeSignalIgnored;
    std::error_code error;
    const std::optional<std::string> path = followLinks(chosen, error);
    if (!path) {
        return error;
    }
    struct stat old {};
    if (::stat(path->c_str(), &old) != 0) {
        // Nothing there yet (or its folder is missing, which the create
        // reports): a new file.
        return errno == ENOENT ? replaceByRename(*path, bytes, nullptr).error : lastError();
    }
    if (S_ISDIR(old.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!S_ISREG(old.st_mode)) {
        return std::make_error_code(std::errc::not_supported);
    }
    // A read-only file stays unwritten, as a plain write would leave it.
    if (!mayWrite(*path)) {
        return lastError();
    }
    if (old.st_nlink > 1 || !mayWrite(folderOf(*path))) {
        return writeInPlace(*path, bytes);
    }
    const Replaced replaced = replaceByRename(*path, bytes, &old);
    return replaced.ownerWouldChange ? writeInPlace(*path, bytes) : replaced.error;
}

} // namespace tumblo
