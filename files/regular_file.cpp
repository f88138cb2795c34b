#include "files/regular_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

// File systems whose files are the kernel's windows on itself: reading one
// may take something away (/proc/kmsg) or wait on a device, whatever size it
// shows. Their files are never read.
constexpr std::array<unsigned long, 22> KernelFileSystems{
    PROC_SUPER_MAGIC,     SYSFS_MAGIC,
    DEBUGFS_MAGIC,        TRACEFS_MAGIC,
    SECURITYFS_MAGIC,     0x62656570 /*configfs*/,
    CGROUP_SUPER_MAGIC,   CGROUP2_SUPER_MAGIC,
    BPF_FS_MAGIC,         PSTOREFS_MAGIC,
    EFIVARFS_MAGIC,       SELINUX_MAGIC,
    SMACK_MAGIC,          AAFS_MAGIC,
    BINFMTFS_MAGIC,       0x65735543 /*fusectl*/,
    RDTGROUP_SUPER_MAGIC, NSFS_MAGIC,
    OPENPROM_SUPER_MAGIC, USBDEVICE_SUPER_MAGIC,
    XENFS_SUPER_MAGIC,    BINDERFS_SUPER_MAGIC,
};

// File systems that keep what is written to them: only there is a file
// that says it is empty taken at its word. Elsewhere a size of 0 is how
// generated files show.
constexpr std::array<unsigned long, 29> StorageFileSystems{
    EXT4_SUPER_MAGIC,
    XFS_SUPER_MAGIC,
    BTRFS_SUPER_MAGIC,
    TMPFS_MAGIC,
    RAMFS_MAGIC,
    OVERLAYFS_SUPER_MAGIC,
    F2FS_SUPER_MAGIC,
    MSDOS_SUPER_MAGIC,
    EXFAT_SUPER_MAGIC,
    0x5346544e /*ntfs*/,
    0x7366746e /*ntfs3*/,
    NFS_SUPER_MAGIC,
    SMB_SUPER_MAGIC,
    CIFS_SUPER_MAGIC,
    SMB2_SUPER_MAGIC,
    FUSE_SUPER_MAGIC,
    0x2fc12fc1 /*zfs*/,
    SQUASHFS_MAGIC,
    ISOFS_SUPER_MAGIC,
    UDF_SUPER_MAGIC,
    0x3153464a /*jfs*/,
    REISERFS_SUPER_MAGIC,
    NILFS_SUPER_MAGIC,
    0x4244 /*hfs*/,
    0x482b /*hfs+*/,
    ECRYPTFS_SUPER_MAGIC,
    CEPH_SUPER_MAGIC,
    V9FS_MAGIC,
    0xca451a4e /*bcachefs*/,
};

template <typename List> bool listed(const List& list, unsigned long type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Empty when a file of `info` on a file system of `system` holds real
// content that may be read.
std::error_code unreal(const struct stat& info, const struct statfs& system) {
    const auto type = static_cast<unsigned long>(system.f_type);
    if (listed(KernelFileSystems, type) ||
        (info.st_size == 0 && !listed(StorageFileSystems, type))) {
        return std::make_error_code(std::errc::not_supported);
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
    struct statfs system {};
    if (::statfs(path.c_str(), &system) != 0) {
        error_ = systemError();
        return;
    }
    if ((error_ = unfitness(info, maxSize)) || (error_ = unreal(info, system))) {
        return;
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = systemError();
        return;
    }
    if (::fstat(fd_, &info) != 0 || ::fstatfs(fd_, &system) != 0) {
        error_ = systemError();
    } else if (!(error_ = unfitness(info, maxSize))) {
        error_ = unreal(info, system);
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

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxSize,
                                           std::error_code* why) {
    RegularFile file(path, maxSize);
    if (!file.isOpen()) {
        if (why != nullptr) {
            *why = file.error();
        }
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
    if (why != nullptr) {
        *why = std::make_error_code(std::errc::file_too_large);
    }
    return std::nullopt;
}

} // namespace tumblo
