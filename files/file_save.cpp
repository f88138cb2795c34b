#include "files/file_save.h"

#include "files/descriptor.h"
#include "files/file_attributes.h"
#include "files/in_place_write.h"
#include "files/save_place.h"
#include "files/save_temporary.h"
#include "files/system_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tumblo {

namespace {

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

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool mayWrite(int folder, const std::string& name) {
    return ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0;
}

// A folder whose names may be added but never removed or renamed (chattr
// +a): a file there cannot be replaced, and a temporary name would stay.
bool keepsEveryName(int folder) {
    struct statx info {};
    return ::statx(folder, "", AT_EMPTY_PATH, 0, &info) == 0 &&
           (info.stx_attributes & info.stx_attributes_mask &
            (STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE)) != 0;
}

// The folder open for its sync, which needs read access; a folder without
// it is still written.
Descriptor folderForSync(int folder) {
    return Descriptor(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

void syncFolder(int folder) {
    // The rename is done: a folder that cannot be synced does not undo it.
    const Descriptor readable = folderForSync(folder);
    if (readable.isOpen()) {
        ::fsync(readable.get());
    }
}

// The same file, new content, written in place.
std::error_code saveInPlace(const SavePlace& place, std::string_view bytes, char endMark) {
    // Non-blocking and not through a link, in case the name was swapped
    // for a pipe or a link meanwhile.
    const Descriptor file(::openat(place.folder.get(), place.name.c_str(),
                                   O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!file.isOpen() || ::fstat(file.get(), &info) != 0) {
        return lastError();
    }
    if (!S_ISREG(info.st_mode) || !sameFile(info, place.info)) {
        return std::make_error_code(std::errc::not_supported);
    }
    return writeInPlace(file.get(), info.st_size, bytes, endMark);
}

enum class Replaced { done, failed, keepsTooLittle };

// Writes `bytes` to a temporary file in the folder that takes the old
// file's owner, attributes and mode, and renames it to the place's name.
// keepsTooLittle when the copy could not take all of that: then the file
// must be written in place.
Replaced replaceByRename(const SavePlace& place, std::string_view bytes, std::error_code& error) {
    const int folder = place.folder.get();
    const struct stat& old = place.info;
    SaveTemporary temporary(folder, S_IRUSR | S_IWUSR);
    if ((error = temporary.error())) {
        return Replaced::failed;
    }
    const int file = temporary.fd();
    // Owner first: a change of owner clears the set-id bits of the mode.
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(file, old.st_uid, old.st_gid) != 0) {
        return Replaced::keepsTooLittle;
    }
    // Read from the file held open, so that neither its mode nor a lease
    // of another program stops them; without all of them (and so its access
    // list) the mode below could let more people write than before.
    if (!copyAttributes(place.file.get(), file)) {
        return Replaced::keepsTooLittle;
    }
    // The mode last: it also sets the mask of an access control list.
    if (::fchmod(file, old.st_mode & 07777) != 0) {
        error = lastError();
        return Replaced::failed;
    }
    if ((error = writeAll(file, bytes))) {
        return Replaced::failed;
    }
    if (::fsync(file) != 0) {
        error = lastError();
        return Replaced::failed;
    }
    if ((error = temporary.replace(place.name))) {
        return Replaced::failed;
    }
    syncFolder(folder);
    return Replaced::done;
}

// Writes `bytes` as a new file under the place's name.
std::error_code createNew(const SavePlace& place, std::string_view bytes) {
    removeStaleTemporaries(place.folder.get());
    SaveTemporary temporary(place.folder.get(),
                            S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (temporary.error()) {
        return temporary.error();
    }
    if (auto error = writeAll(temporary.fd(), bytes)) {
        return error;
    }
    if (::fsync(temporary.fd()) != 0) {
        return lastError();
    }
    if (auto error = temporary.create(place.name)) {
        return error;
    }
    syncFolder(place.folder.get());
    return {};
}

// A save over the regular file the place holds.
std::error_code saveOver(const SavePlace& place, std::string_view bytes, char endMark) {
    struct stat there {};
    if (::fstatat(place.folder.get(), place.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
        return lastError();
    }
    if (!sameFile(there, place.info)) {
        return std::make_error_code(std::errc::not_supported);
    }
    // A read-only file stays unwritten, as a plain write would leave it.
    if (!mayWrite(place.folder.get(), place.name)) {
        return lastError();
    }
    if (place.info.st_nlink > 1 || !mayWrite(place.folder.get(), ".") ||
        keepsEveryName(place.folder.get())) {
        return saveInPlace(place, bytes, endMark);
    }
    removeStaleTemporaries(place.folder.get());
    std::error_code error;
    switch (replaceByRename(place, bytes, error)) {
    case Replaced::done:
        return {};
    case Replaced::keepsTooLittle:
        return saveInPlace(place, bytes, endMark);
    case Replaced::failed:
        break;
    }
    return error;
}

} // namespace

std::error_code saveFileAs(const std::string& chosen, std::string_view bytes, char endMark) {
    const FileSizeSignalIgnored fileSizeSignalIgnored;
    SavePlace place;
    if (auto error = resolveSavePlace(chosen, place)) {
        return error;
    }
    if (!place.exists()) {
        return createNew(place, bytes);
    }
    if (S_ISDIR(place.info.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!S_ISREG(place.info.st_mode)) {
        return std::make_error_code(std::errc::not_supported);
    }
    return saveOver(place, bytes, endMark);
}

} // namespace tumblo
