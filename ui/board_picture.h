#pragma once

#include "game/game_state.h"
#include "game/geometry.h"
#include "game/level.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <optional>

namespace tumblo {

// Draws the picture of one redraw into `picture` (513 x 432, 32 bits; made
// so when it is not): `grid` tile by tile from `tiles`, the cursor frame
// (red, or yellow on odd `blinkPhase` while a stone is picked up), and in
// editor mode the palette with its picked entry framed instead. Whatever no
// tile covers shows `background`; a sheet smaller than ten tiles leaves the
// missing parts that way, and so does a sheet that cannot be converted for
// want of memory. Reusing one picture saves fresh memory per redraw; when
// there is no memory for it, `picture` stays null.
//
// `scale` 2 composes the same picture for a screen of twice the pixel
// density: 1026 x 864 pixels from a sheet of 72-pixel tiles, frames 4
// pixels wide, with a device pixel ratio of 2 so that it shows 1:1.
//
// `editorCursor`, a cell (column, row) in editor mode, is framed in red: the
// cell the keyboard paints. Without it editor mode frames no cell.
void composeBoard(QImage& picture, const TLevel& grid, const GameState& state, int blinkPhase,
                  const QImage& tiles, const QColor& background, int scale = 1,
                  std::optional<QPoint> editorCursor = std::nullopt);

} // namespace tumblo
