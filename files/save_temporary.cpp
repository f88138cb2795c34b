#include "files/save_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <regex>

namespace tumblo {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Short, so that even a chosen name at the length limit leaves room for it.
std::string freshName() {
    constexpr char Hex[] = "0123456789abcdef";
    std::random_device random;
    std::string name = ".tumblo-";
    for (unsigned bits = random(), digit = 0; digit < 8; ++digit, bits >>= 4) {
        name += Hex[bits & 15U];
    }
    return name + ".tmp";
}

bool isTemporaryName(const char* name) {
    static const std::regex pattern(R"(\.tumblo-[0-9a-f]{8}\.tmp)");
    return std::regex_match(name, pattern);
}

// Whether a name of the folder is a temporary file of the player's that no
// save holds any more.
bool isStale(int folder, const char* name) {
    struct stat info {};
    // Only the player's own regular files are opened: nobody else can hold
    // a lease on them that would make the open wait.
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        return false;
    }
    const int fd =
        ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unheld;
}

} // namespace

SaveTemporary::SaveTemporary(int folder, unsigned mode) : folder_(folder) {
    fd_ = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd_ < 0) {
        // Not every file system makes unnamed files.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            error_ = lastError();
            return;
        }
        for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
            name_ = freshName();
            fd_ = ::openat(folder, name_.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
            if (fd_ < 0 && errno != EEXIST) {
                break;
            }
        }
        if (fd_ < 0) {
            error_ = lastError();
            name_.clear();
            return;
        }
    }
    // Held until the file is renamed or gone; it tells live saves from
    // ended ones.
    ::flock(fd_, LOCK_EX);
}

SaveTemporary::~SaveTemporary() {
    if (!name_.empty()) {
        ::unlinkat(folder_, name_.c_str(), 0);
    }
    // The lock goes last, with the descriptor.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::error_code SaveTemporary::link(const std::string& name) {
    if (!name_.empty()) {
        return ::linkat(folder_, name_.c_str(), folder_, name.c_str(), 0) == 0 ? std::error_code()
                                                                               : lastError();
    }
    // Through /proc any user may name an unnamed file; the direct way needs
    // a privilege.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        (errno == ENOENT && ::linkat(fd_, "", folder_, name.c_str(), AT_EMPTY_PATH) == 0)) {
        return {};
    }
    return lastError();
}

std::error_code SaveTemporary::replace(const std::string& name) {
    for (int attempt = 0; attempt < 16 && name_.empty(); ++attempt) {
        std::string temporary = freshName();
        if (auto error = link(temporary)) {
            if (error != std::errc::file_exists) {
                return error;
            }
        } else {
            name_ = std::move(temporary);
        }
    }
    if (name_.empty()) {
        return std::make_error_code(std::errc::file_exists);
    }
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) {
        return lastError();
    }
    name_.clear();
    return {};
}

std::error_code SaveTemporary::create(const std::string& name) {
    return link(name);
}

void removeStaleTemporaries(int folder) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) {
        return;
    }
    DIR* entries = ::fdopendir(listed);
    if (entries == nullptr) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(entries)) {
        if (isTemporaryName(entry->d_name) && isStale(folder, entry->d_name)) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

} // namespace tumblo
