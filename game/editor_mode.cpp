/*
 * Switches the game between play and editor mode, and turns a mouse press in editor mode into a
 * palette choice or painted cells, redrawing through the host after each change.
 */
#include "game/editor_mode.h"

#include "game/geometry.h"

namespace tumblo {

void toggleEditor(GameState& state, GameHost& host) {
    if (state.EditorMode) {
        state.StartBoard = state.Board;
    } else {
        state.Selected = false;
    }
    state.EditorMode = !state.EditorMode;
    host.redraw(state.Board);
}

PaintResult paintAt(GameState& state, GameHost& host, int x, int y) {
    PaintResult result;
    if (!state.EditorMode) {
        return result;
    }
    // Each entry whose box holds the point is taken; the loop does not stop at the first, so where
    // boxes share the point the highest index wins.
    for (int i = 0; i < PaletteEntries; ++i) {
        if (x >= PaletteLeft && x <= PaletteLeft + CellSize && y >= PalettePitch * i &&
            y <= PalettePitch * i + CellSize) {
            state.PaletteIndex = i;
            result.chosenTile = i;
            host.redraw(state.Board);
        }
    }
    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            // With inclusive bounds, a press at x = CellSize paints both column 1 and column 2,
            // and a press at (CellSize, CellSize) paints four cells.
            if (x >= (col - 1) * CellSize && x <= col * CellSize && y >= (row - 1) * CellSize &&
                y <= row * CellSize) {
                state.Board.at(col, row) = codeOfTile(state.PaletteIndex);
                result.painted.push_back({col, row});
                host.redraw(state.Board);
            }
        }
    }
    return result;
}

} // namespace tumblo
