/*
 * Opens a level file the way the game does. A failed read becomes one line on `err` with the file
 * name and a reason, and a successful read goes on to levelFromBytes.
 */
#include "tools/tumblo-level/level_reading.h"

#include "files/level_file_io.h"
#include "files/read_refusal.h"
#include "game/level_file.h"

#include <string>

namespace tumblo {

std::optional<TLevel> readLevel(std::string_view file, std::ostream& err) {
    const LevelFileRead read = readLevelFileBytes(std::string(file));
    if (!read) {
        // The game's English refusal text when one exists for this error, otherwise the system's
        // own message.
        const std::optional<ReadRefusal> refusal = readRefusal(read.error);
        err << "tumblo-level: cannot open " << file << ": "
            << (refusal ? std::string(refusal->english) : read.error.message());
        // A file over the size limit also gets the limit in bytes.
        if (read.error == std::errc::file_too_large) {
            err << " (more than " << MaxLevelFileSize << " bytes)";
        }
        err << '\n';
        return std::nullopt;
    }
    return levelFromBytes(read.bytes);
}

} // namespace tumblo
