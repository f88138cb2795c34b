#pragma once

#include "game/game_host.h"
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

// Asks for a level file, starts it and redraws. Cancelled or unreadable:
// nothing changes.
void openLevel(GameState& state, GameHost& host);

// Asks for a file name and writes the grid being edited as a level file.
void saveLevelAs(const GameState& state, GameHost& host);

} // namespace tumblo
