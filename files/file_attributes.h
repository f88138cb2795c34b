#pragma once

namespace tumblo {

// Gives the file open as `to` the extended attributes and the access control
// list of the file open as `from`, which may be open as a path only (read
// through /proc, so that reading them needs no read access to the file and
// breaks no lease). The attributes a copy must not carry, such as security
// labels, are left out. Returns false when some of them could not be read
// or written: the copy then does not hold all that the file held.
bool copyAttributes(int from, int to);

} // namespace tumblo
