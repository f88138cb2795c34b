#pragma once

namespace tumblo {

// Gives the file open as `to` the extended attributes and the access control
// list of the file open as `from`, as far as the file system and the
// player's rights allow: a save that replaces a file keeps who else may
// write it and what other programs noted on it. An attribute that cannot be
// copied is left out silently.
void copyAttributes(int from, int to);

} // namespace tumblo
