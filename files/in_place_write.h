#pragma once

#include <string_view>
#include <system_error>

namespace tumblo {

// Gives the regular file open for writing as `fd`, now `oldSize` bytes
// long, the content `bytes`, keeping the file itself (its other names, its
// owner, its attributes), for a reader for whom `endMark` ends a file.
//
// The first write puts the new bytes at the start, followed, where the old
// file was longer, by end marks up to its length or to the end of the first
// page (4096 bytes); then the file is cut to the new length. Room for that
// write is reserved before an old byte changes (fallocate; where the file
// system has no fallocate and the file grows, end marks written past its
// end take the room, and are cut off again should that fail), so a full
// disk or a file-size limit fails the save with the old file whole.
// A write of at most a page at the start of a file is whole or not done at
// all, even when the process is killed, so a save stopped at any moment of
// a level file's save leaves the old file, or the new bytes followed by end
// marks (and, in a file longer than a page, its old bytes after the first
// page), which such a reader takes as the new file, or the new file.
// Content longer than a page (never a level) is written in one pass and
// can be torn by a kill.
std::error_code writeInPlace(int fd, long long oldSize, std::string_view bytes, char endMark);

} // namespace tumblo
