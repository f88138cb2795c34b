/*
 * Reads level files through RegularFile in 4096-byte chunks and stops as soon as GridExtent
 * reports that it has what it needs, so bytes past that point are never read; loading then parses
 * those bytes. Saving passes the bytes to saveFileAs with Ctrl-Z as the end mark, which fills the
 * tail of a file cut short in place.
 */
#include "files/level_file_io.h"

#include "files/file_save.h"
#include "files/regular_file.h"
#include "game/level_file.h"

namespace tumblo {

LevelFileRead readLevelFileBytes(const std::string& path) {
    RegularFile file(path, MaxLevelFileSize);
    if (!file.isOpen()) {
        return {{}, file.error()};
    }
    constexpr std::size_t Chunk = 4096;
    LevelFileRead read;
    GridExtent extent;
    for (;;) {
        const std::size_t start = read.bytes.size();
        // Each chunk is handed to the extent on its own, from `start` on. A return of 0 (end of
        // file, or a read error) ends the loop with the bytes gathered so far.
        if (file.read(read.bytes, Chunk) == 0 ||
            extent.take(std::string_view(read.bytes).substr(start))) {
            return read;
        }
        // It said it was small when it was opened, but it kept growing.
        if (read.bytes.size() > MaxLevelFileSize) {
            return {{}, std::make_error_code(std::errc::file_too_large)};
        }
    }
}

std::optional<TLevel> loadLevelFile(const std::string& path) {
    const LevelFileRead read = readLevelFileBytes(path);
    if (!read) {
        return std::nullopt;
    }
    return levelFromBytes(read.bytes);
}

std::error_code saveLevelFileBytes(const std::string& path, std::string_view bytes) {
    constexpr char CtrlZ = 26;
    return saveFileAs(path, bytes, CtrlZ);
}

SaveResult saveLevelFile(const std::string& path, const TLevel& level) {
    const auto bytes = levelFileBytes(level);
    return {saveLevelFileBytes(path, std::string_view(bytes.data(), bytes.size()))};
}

} // namespace tumblo
