#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tumblo {

// Writes `bytes` as the file the player named, changing nothing else:
// - A symbolic link is followed: the file it names is written, or created
//   when the link dangles; the link stays a link.
// - A file with more than one name (hard links), a writable file in a
//   folder the player may not write, and a file whose owner could not be
//   kept on a copy are written in place; room for the new bytes is reserved
//   first, so that a full disk or a file-size limit fails before an old byte
//   changes.
// - Any other file is replaced whole: a temporary file with a short name in
//   the same folder takes the bytes and the old file's owner, group and
//   permissions, is synced and renamed over it, and the folder is synced.
//   A failure leaves the old file as it was and no temporary file behind.
// A file-size limit fails the save with EFBIG instead of ending the program.
// Returns the reason of a failure, empty when the bytes were written. A name
// taken by a folder gives is_a_directory, one taken by a pipe, device or
// socket gives not_supported: those are never written.
std::error_code saveFileAs(const std::string& path, std::string_view bytes);

} // namespace tumblo
