#include "files/save_temporary.h"

#include "files/system_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>

namespace tumblo {

namespace {

// The few names that a later save looks for by name, to remove what a
// killed save left.
constexpr int Slots = 16;
// Random names tried once all of those are taken: by saves at the same
// moment, or by another user who put files of those names into a shared
// folder. Nobody can take these in advance.
constexpr int RandomTries = 32;

std::string slotName(int slot) {
    return ".tumblo-" + std::to_string(slot) + ".tmp";
}

std::string randomName() {
    unsigned char bits[8] = {};
    if (::getrandom(bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
        // Without the kernel's randomness: time and place of this call.
        const auto seed = static_cast<unsigned long long>(::getpid()) << 32 ^
                          static_cast<unsigned long long>(::clock());
        std::memcpy(bits, &seed, sizeof bits);
    }
    std::string name = ".tumblo-";
    for (const unsigned char bit : bits) {
        constexpr char Digits[] = "0123456789abcdef";
        name += Digits[bit >> 4];
        name += Digits[bit & 15];
    }
    return name + ".tmp";
}

// Whether a name of the folder is a temporary file of the player's that no
// save holds any more.
bool isStale(int folder, const std::string& name) {
    struct stat info {};
    // Only the player's own regular files are opened: nobody else can hold
    // a lease on them that would make the open wait.
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        return false;
    }
    const int fd =
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool unheld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return unheld;
}

// Tries `take` on each free slot name in turn (a stale one is cleared
// first) until it succeeds or fails for a reason other than the name being
// taken; the name it took, or empty with the error.
std::string takeSlot(int folder, const std::function<bool(const std::string&)>& take,
                     std::error_code& error) {
    for (int slot = 0; slot < Slots; ++slot) {
        const std::string name = slotName(slot);
        if (take(name)) {
            return name;
        }
        if (errno != EEXIST) {
            error = lastError();
            return {};
        }
        if (isStale(folder, name) && ::unlinkat(folder, name.c_str(), 0) == 0 && take(name)) {
            return name;
        }
    }
    for (int attempt = 0; attempt < RandomTries; ++attempt) {
        const std::string name = randomName();
        if (take(name)) {
            return name;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    error = lastError();
    return {};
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
        name_ = takeSlot(
            folder,
            [&](const std::string& name) {
                fd_ =
                    ::openat(folder, name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
                return fd_ >= 0;
            },
            error_);
        if (fd_ < 0) {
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
    if (name_.empty()) {
        std::error_code error;
        name_ = takeSlot(
            folder_, [&](const std::string& slot) { return !link(slot); }, error);
        if (name_.empty()) {
            return error;
        }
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
    for (int slot = 0; slot < Slots; ++slot) {
        const std::string name = slotName(slot);
        if (isStale(folder, name)) {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
}

} // namespace tumblo
