#pragma once

#include "files/descriptor.h"

#include <sys/stat.h>

#include <string>
#include <system_error>

namespace tumblo {

// Where a save writes: the folder (open as a path only), the name in it, and
// the file under that name when there is one (open as a path only, so that
// nothing of it is read and no lease is broken).
struct SavePlace {
    Descriptor folder;
    std::string name;
    Descriptor file;
    struct stat info {};

    bool exists() const { return file.isOpen(); }
};

// Resolves the name the player chose. The kernel resolves every folder on
// the way (openat2 without magic links where the kernel has it, openat
// elsewhere), with its own rules for links in shared folders. A link at the
// end of a path is read from the link itself, held open, and followed only
// as the kernel would (fs.protected_symlinks: in a sticky folder anyone may
// write, only the player's links and the folder owner's); a link whose file
// does not exist yet is followed only into a folder where the link's owner
// could create that file, so a link planted by another user can never make
// the player create a file the planter could not. Refusals give
// permission_denied, more than 40 links too_many_symbolic_link_levels.
std::error_code resolveSavePlace(const std::string& chosen, SavePlace& place);

} // namespace tumblo
