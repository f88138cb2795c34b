#pragma once

#include "game/game_state.h"
#include "game/geometry.h"
#include "game/level.h"

#include <QColor>
#include <QImage>

namespace tumblo {

// Draws the picture of one redraw into `picture` (513 x 432, 32 bits; made
// so when it is not): `grid` tile by tile from `tiles`, the cursor frame
// (red, or yellow on odd `blinkPhase` while a stone is picked up), and in
// editor mode the palette with its picked entry framed instead. Whatever no
// tile covers shows `background`; a sheet smaller than ten tiles leaves the
// missing parts that way, and so does a sheet that cannot be converted for
// want of memory. Reusing one picture saves fresh memory per redraw; when
// there is no memory for it, `picture` stays null.
void composeBoard(QImage& picture, const TLevel& grid, const GameState& state, int blinkPhase,
                  const QImage& tiles, const QColor& background);

} // namespace tumblo
