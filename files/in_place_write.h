#pragma once

#include <string_view>
#include <system_error>

namespace tumblo {

// Gives the regular file open for writing as `fd`, now `oldSize` bytes
// long, the content `bytes`, keeping the file itself (its other names, its
// owner, its attributes). Room is reserved first, so that a full disk or a
// file-size limit fails before an old byte changes. Then, when the new
// bytes and the old file both fit in a page (4096 bytes, as every level
// file does), one write puts the new bytes in place, followed, where the
// old file was longer, by `endMark` bytes up to its old length, and the
// file is cut to the new length. A write of at most a page is whole or not
// done at all, even when the process is killed, so a save stopped at any
// moment leaves the old file, the new bytes followed by end marks and
// nothing of the old file (which readers take as the new file), or the new
// file. A longer old file is cut to nothing before the new bytes are
// written: stopped in between, it is left empty.
std::error_code writeInPlace(int fd, long long oldSize, std::string_view bytes, char endMark);

} // namespace tumblo
