#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tumblo {

// Writes `bytes` as the file the player named, changing nothing else:
// - Every folder on the way is resolved by the kernel, with its rules for
//   links in shared folders. A link at the end is followed only as the
//   kernel would: a link that another user planted in a sticky shared
//   folder such as /tmp is refused (permission denied) where the kernel
//   protects such links; a link whose file does not exist yet is followed
//   only into a folder where the link's owner could create that file. The
//   file a link names is written, or created; the link stays a link (see
//   save_place.h).
// - A file with more than one name (hard links), a writable file in a
//   folder the player may not write or that keeps every name (append-only),
//   and a file whose owner, extended attributes or access control list
//   could not all be kept on a copy (unreadable to the player, say) are
//   written in place (see in_place_write.h): room is reserved before an old
//   byte changes, so a full disk or a file-size limit fails with the old
//   file whole. A save killed on the way leaves the old file; or the new
//   bytes followed by `endMark` bytes up to the old file's length or the end
//   of its first page (and, in an old file longer than a page, its bytes
//   after that page), which a reader for whom `endMark` ends the file takes
//   as the new file; or the new file.
// - Any other file is replaced whole: a temporary file in the same folder
//   (unnamed where the file system allows) takes the bytes and the old
//   file's owner, group, permissions, extended attributes and access
//   control list, read from the file the save holds open, is synced and
//   renamed over it, and the folder is synced. A failure leaves the old
//   file as it was. A killed save leaves the old file or the new one, and
//   no temporary file, or one that the next save into the folder removes.
// Mode and group never let more people read or write than before.
// A file-size limit fails the save with EFBIG instead of ending the program.
// Returns the reason of a failure, empty when the bytes were written. A name
// taken by a folder gives is_a_directory, one taken by a pipe, device or
// socket gives not_supported: those are never written.
std::error_code saveFileAs(const std::string& path, std::string_view bytes, char endMark);

} // namespace tumblo
