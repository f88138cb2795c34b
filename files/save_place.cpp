#include "files/save_place.h"

#include "files/system_calls.h"

#include <fcntl.h>
#include <grp.h>
#include <linux/openat2.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <optional>
#include <vector>

namespace tumblo {

namespace {

constexpr int MaxLinks = 40; // as the kernel allows

// The folder part of a path opened by the kernel, links and all. openat2
// refuses the jumps of /proc's magic links; kernels without it (or sandboxes
// that hide it) resolve the same way through openat.
Descriptor openFolder(int base, const std::string& path) {
    static bool openat2Missing = false;
    if (!openat2Missing) {
        open_how how{};
        how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
        how.resolve = RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, base, path.c_str(), &how, sizeof how);
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) {
            return Descriptor(static_cast<int>(fd));
        }
        openat2Missing = true;
    }
    return Descriptor(::openat(base, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// Whether the kernel protects links in sticky shared folders; assumed
// where the setting cannot be read.
bool linksProtected() {
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int value = 1;
    setting >> value;
    return value != 0;
}

// The kernel's rule for following a link (fs.protected_symlinks): in a
// sticky folder that anyone may write, only the follower's own links and
// those of the folder's owner are followed.
bool mayFollow(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid ||
           !linksProtected();
}

bool isMember(uid_t user, gid_t group) {
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return false;
    }
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0) {
            return false;
        }
    }
    groups.resize(static_cast<std::size_t>(count));
    for (const gid_t member : groups) {
        if (member == group) {
            return true;
        }
    }
    return false;
}

// Whether `user` could create a file in `folder` by its mode.
bool mayCreate(uid_t user, const struct stat& folder) {
    if (user == ::geteuid() || user == 0) {
        return true;
    }
    if (folder.st_uid == user) {
        return (folder.st_mode & S_IWUSR) != 0;
    }
    if ((folder.st_mode & S_IWGRP) != 0 && isMember(user, folder.st_gid)) {
        return true;
    }
    return (folder.st_mode & S_IWOTH) != 0;
}

struct Split {
    std::string folder;
    std::string name;
};

Split split(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::optional<std::string> linkTarget(int link) {
    std::array<char, 4096> target{};
    const ssize_t length = ::readlinkat(link, "", target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) == target.size()) {
        return std::nullopt;
    }
    return std::string(target.data(), static_cast<std::size_t>(length));
}

// Resolves `path` from the folder `base`; `linkOwner` is the owner of the
// link that named it, if a link did.
std::error_code resolve(int base, const std::string& path, int links,
                        std::optional<uid_t> linkOwner, SavePlace& place) {
    const Split parts = split(path);
    if (parts.name.empty() || parts.name == "." || parts.name == "..") {
        return std::make_error_code(std::errc::is_a_directory);
    }
    Descriptor folder = openFolder(base, parts.folder);
    struct stat folderInfo {};
    if (!folder.isOpen() || ::fstat(folder.get(), &folderInfo) != 0) {
        return lastError();
    }
    Descriptor file(::openat(folder.get(), parts.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!file.isOpen()) {
        if (errno != ENOENT) {
            return lastError();
        }
        // Nothing there: a new file, which a link may name only where its
        // owner could have made it.
        if (linkOwner && !mayCreate(*linkOwner, folderInfo)) {
            return std::make_error_code(std::errc::permission_denied);
        }
        place.folder = std::move(folder);
        place.name = parts.name;
        return {};
    }
    if (::fstat(file.get(), &info) != 0) {
        return lastError();
    }
    if (!S_ISLNK(info.st_mode)) {
        place.folder = std::move(folder);
        place.name = parts.name;
        place.file = std::move(file);
        place.info = info;
        return {};
    }
    if (links >= MaxLinks) {
        return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    }
    if (!mayFollow(info, folderInfo)) {
        return std::make_error_code(std::errc::permission_denied);
    }
    // Read from the link held open: its owner and its target belong together
    // even if the name is swapped meanwhile.
    const std::optional<std::string> target = linkTarget(file.get());
    if (!target) {
        return std::make_error_code(std::errc::filename_too_long);
    }
    return resolve(folder.get(), *target, links + 1, info.st_uid, place);
}

} // namespace

std::error_code resolveSavePlace(const std::string& chosen, SavePlace& place) {
    return resolve(AT_FDCWD, chosen, 0, std::nullopt, place);
}

} // namespace tumblo
