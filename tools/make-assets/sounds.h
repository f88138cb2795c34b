#pragma once

#include "game/game_host.h"

#include <vector>

namespace assets {

// Mono sample buffers in [-1, 1] at SampleRate.
std::vector<double> moveSound();  // soft click at every arrow key
std::vector<double> solveSound(); // chime when stones dissolve
std::vector<double> winSound();   // fanfare when a level is cleared

// The sound of an effect, by the synthesiser above that makes it.
std::vector<double> synthesise(tumblo::Effect effect);

} // namespace assets
