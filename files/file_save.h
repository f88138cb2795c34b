#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tumblo {

// Writes `bytes` as the file the player named, changing nothing else:
// - Symbolic links are followed by the kernel, with its rules: a link that
//   another user planted in a sticky shared folder such as /tmp is refused
//   (permission denied) where the kernel protects such links. The file a
//   link names is written, or created when the link dangles; the link stays
//   a link.
// - A file with more than one name (hard links), a writable file in a
//   folder the player may not write, and a file whose owner could not be
//   kept on a copy are written in place: room is reserved without changing
//   the file's size, the bytes are written, then the file is cut to their
//   length. A full disk or a file-size limit fails before an old byte
//   changes, and a save stopped at any moment leaves the old bytes or the
//   new ones.
// - Any other file is replaced whole: a temporary file in the same folder
//   (unnamed where the file system allows) takes the bytes and the old
//   file's owner, group, permissions, extended attributes and access
//   control list, is synced and renamed over it, and the folder is synced.
//   A failure leaves the old file as it was. A killed save leaves no
//   temporary file, or one that the next save into the folder removes.
// A file-size limit fails the save with EFBIG instead of ending the program.
// Returns the reason of a failure, empty when the bytes were written. A name
// taken by a folder gives is_a_directory, one taken by a pipe, device or
// socket gives not_supported: those are never written.
std::error_code saveFileAs(const std::string& path, std::string_view bytes);

} // namespace tumblo
