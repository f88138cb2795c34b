#pragma once

#include "game/level.h"

#include <array>
#include <istream>
#include <optional>
#include <string>

namespace tumblo {

// Size of a level file as the game writes it: 12 lines of 10 codes + CR LF.
inline constexpr std::size_t CanonicalFileSize = Rows * (Columns + 2);

// Reads a level's lines into the rows of `board`, line k into row k. A line
// ends at CR (an LF right after it belongs to it); a longer line gives its
// first 10 bytes, a shorter one writes only the cells it has; Ctrl-Z ends the
// file. Every other byte, a lone LF included, is taken as a cell code.
void readLevel(std::istream& in, TLevel& board);

// The 144 bytes of the level file of `level`.
std::array<char, CanonicalFileSize> levelFileBytes(const TLevel& level);

// The level in the file at `path` on a blank board, or nothing when the file
// cannot be opened (missing, unreadable, or not a regular file).
std::optional<TLevel> loadLevelFile(const std::string& path);

// Writes `level` to `path` through a temporary file in the same folder that
// is renamed over the target, so a failed save leaves the old file whole.
bool saveLevelFile(const std::string& path, const TLevel& level);

} // namespace tumblo
