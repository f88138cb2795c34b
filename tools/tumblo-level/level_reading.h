#pragma once

#include "game/level.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace tumblo {

// The level in `file` as the game opens it, or nothing after a line on
// `err` that names the file and why it was refused: the reason the game's
// error box gives, in English.
std::optional<TLevel> readLevel(std::string_view file, std::ostream& err);

} // namespace tumblo
