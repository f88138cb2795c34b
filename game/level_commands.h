#pragma once

#include "game/game_state.h"

#include <string>
#include <string_view>
#include <system_error>

namespace tumblo {

// The message of a failed save: SaveFailedText, and on a second line the
// reason in words when it is a common one.
std::string saveFailedText(std::error_code reason);

// Makes `level` the current level: both grids, cursor home, nothing picked up.
void startLevel(GameState& state, const TLevel& level);

} // namespace tumblo
