#pragma once

#include "game/level.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tumblo {

// The bytes of a level file as far as its grid reaches, or why it could not
// be read.
struct LevelFileRead {
    std::string bytes;
    std::error_code error;

    explicit operator bool() const { return !error; }
};

// The bytes of the level file at `path`, read only as far as the grid
// needs, or why there are none: missing, unreadable, no regular file, or
// larger than MaxLevelFileSize (also when it grows past that while read).
LevelFileRead readLevelFileBytes(const std::string& path);

// The level in the file at `path` on a blank board, or nothing when the
// file cannot be read (see readLevelFileBytes).
std::optional<TLevel> loadLevelFile(const std::string& path);

// How a save went: `error` says why it failed, and is empty when it worked.
struct SaveResult {
    std::error_code error;

    explicit operator bool() const { return !error; }
};

// Writes the bytes of a level file under the name the player chose (see
// saveFileAs for how links, owners and failures are handled; Ctrl-Z, which
// ends a level file for its readers, marks the end of a file cut short).
std::error_code saveLevelFileBytes(const std::string& path, std::string_view bytes);

// Writes `level` as a level file under the name the player chose.
SaveResult saveLevelFile(const std::string& path, const TLevel& level);

} // namespace tumblo
