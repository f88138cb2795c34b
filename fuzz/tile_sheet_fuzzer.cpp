// Loads any bytes as the tile sheet, then composes the board picture from it
// in play mode and in editor mode, as the window does after start-up.

#include "game/game_state.h"
#include "ui/board_picture.h"
#include "ui/tile_sheet.h"

#include <QColor>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <span>

using namespace tumblo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TileSheet sheet = tileSheetFromBytes(std::span(data, size));
    // A sheet either loaded or has the text of its error box, never both.
    if (sheet.ok() == sheet.Tiles.isNull()) {
        __builtin_trap();
    }
    // One picture for every redraw, as in the window.
    static QImage picture;
    GameState state;
    state.Selected = true;
    composeBoard(picture, state.Board, state, 1, sheet.Tiles, QColor(240, 240, 240));
    state.EditorMode = true;
    state.PaletteIndex = 9;
    composeBoard(picture, state.Board, state, 0, sheet.Tiles, QColor(240, 240, 240));
    return 0;
}
