/*
 * Editor mode: switching it on or off, and turning a mouse press into a palette choice or paint
 * strokes on cells found by hit tests with inclusive bounds.
 */
#include "editor/editor.h"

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

std::optional<int> paletteEntryAt(int x, int y) {
    for (int i = 0; i < PaletteEntries; ++i) {
        // The bounds are inclusive, so a y of exactly PalettePitch × i + CellSize still hits entry
        // i.
        if (x >= PaletteLeft && x <= PaletteLeft + CellSize && y >= PalettePitch * i &&
            y <= PalettePitch * i + CellSize) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<Cell> cellsAt(int x, int y) {
    std::vector<Cell> cells;
    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            // The bounds are inclusive, so x = CellSize lies in both column 1 and column 2.
            if (x >= (col - 1) * CellSize && x <= col * CellSize && y >= (row - 1) * CellSize &&
                y <= row * CellSize) {
                cells.push_back({col, row});
            }
        }
    }
    return cells;
}

void paintAt(GameState& state, GameHost& host, int x, int y) {
    if (!state.EditorMode) {
        return;
    }
    // A press that picks a palette entry still goes on to paint any cells under it with the newly
    // chosen entry.
    if (const std::optional<int> entry = paletteEntryAt(x, y)) {
        state.PaletteIndex = *entry;
        host.redraw(state.Board);
    }
    for (const Cell& cell : cellsAt(x, y)) {
        state.Board.at(cell.col, cell.row) = codeOfTile(state.PaletteIndex);
        // The board is redrawn once per painted cell.
        host.redraw(state.Board);
    }
}

} // namespace tumblo
