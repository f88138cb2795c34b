/*
 * Turns errno into a generic-category error code, and writes a whole buffer through repeated
 * pwrite calls.
 */
#include "files/system_calls.h"

#include <unistd.h>

#include <cerrno>

namespace tumblo {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, std::string_view bytes) {
    for (off_t offset = 0; !bytes.empty();) {
        // pwrite neither uses nor moves the descriptor's own file position, so `offset` keeps
        // track of the progress itself.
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

} // namespace tumblo
