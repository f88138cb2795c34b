#pragma once

#include "game/level.h"
#include "solver/push_runner.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tumblo {

// The key presses that play `pushes` from the moment `opened` has been
// opened (cursor home, nothing picked up) up to the win. The sequence is
// replayed through the game before it is returned; nothing comes back when
// it does not end in the win message.
std::optional<std::vector<std::uint16_t>> keysForPushes(const TLevel& opened,
                                                        const std::vector<Push>& pushes);

} // namespace tumblo
