#pragma once

#include "game/level.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tumblo {

// Size of a level file as the game writes it: 12 lines of 10 codes + CR LF.
inline constexpr std::size_t CanonicalFileSize = Rows * (Columns + 2);

// A larger file is no level file: it is refused before it is read. A level
// is 144 bytes; this leaves room for long lines and notes after the grid.
inline constexpr std::size_t MaxLevelFileSize = 64 * 1024;

// Reads a level's lines from the bytes of a level file into the rows of
// `board`, line k into row k. A line ends at CR (an LF right after it
// belongs to it); a longer line gives its first 10 bytes, a shorter one
// writes only the cells it has; Ctrl-Z ends the file. Every other byte, a
// lone LF included, is taken as a cell code.
void readLevel(std::string_view bytes, TLevel& board);

// The 144 bytes of the level file of `level`.
std::array<char, CanonicalFileSize> levelFileBytes(const TLevel& level);

// The level in the file at `path` on a blank board, or nothing when the file
// cannot be opened: missing, unreadable, not a regular file, or larger than
// MaxLevelFileSize. The file is read only as far as the grid needs.
std::optional<TLevel> loadLevelFile(const std::string& path);

// How a save went: `error` says why it failed, and is empty when it worked.
struct SaveResult {
    std::error_code error;

    explicit operator bool() const { return !error; }
};

// Writes `level` as a level file under the name the player chose (see
// saveFileAs for how links, owners and failures are handled).
SaveResult saveLevelFile(const std::string& path, const TLevel& level);

} // namespace tumblo
