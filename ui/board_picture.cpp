#include "board_picture.h"

#include "editor.h"

#include <QPainter>

namespace tumblo {

namespace {

constexpr int FrameWidth = 2;

// Tile `index` of the sheet to `origin`, as far as the sheet has it.
void copyTile(QPainter& painter, const QImage& tiles, int index, QPoint origin) {
    const QRect source = QRect(index * CellSize, 0, CellSize, CellSize).intersected(tiles.rect());
    if (!source.isEmpty()) {
        painter.drawImage(origin, tiles, source);
    }
}

// A frame over the outer two pixel rings of the tile at `origin`.
void drawFrame(QPainter& painter, QPoint origin, const QColor& colour) {
    const int x = origin.x();
    const int y = origin.y();
    const int inner = CellSize - 2 * FrameWidth;
    painter.fillRect(x, y, CellSize, FrameWidth, colour);
    painter.fillRect(x, y + CellSize - FrameWidth, CellSize, FrameWidth, colour);
    painter.fillRect(x, y + FrameWidth, FrameWidth, inner, colour);
    painter.fillRect(x + CellSize - FrameWidth, y + FrameWidth, FrameWidth, inner, colour);
}

QColor cursorColour(const GameState& state) {
    return state.Selected && state.BlinkPhase != 0 ? QColor(255, 255, 0) : QColor(255, 0, 0);
}

QPoint cellOrigin(int col, int row) {
    return {(col - 1) * CellSize, (row - 1) * CellSize};
}

QPoint paletteOrigin(int index) {
    return {PaletteLeft, index * PalettePitch};
}

} // namespace

QImage composeBoard(const TLevel& grid, const GameState& state, const QImage& tiles,
                    const QColor& background) {
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);

    for (int row = 1; row <= Rows; ++row) {
        for (int col = 1; col <= Columns; ++col) {
            copyTile(painter, tiles, tileIndex(grid.at(col, row)), cellOrigin(col, row));
        }
    }
    const bool cursorOnGrid = state.CursorCol >= 1 && state.CursorCol <= Columns &&
                              state.CursorRow >= 1 && state.CursorRow <= Rows;
    if (!state.EditorMode && cursorOnGrid) {
        drawFrame(painter, cellOrigin(state.CursorCol, state.CursorRow), cursorColour(state));
    }
    if (state.EditorMode) {
        for (int i = 0; i < PaletteEntries; ++i) {
            copyTile(painter, tiles, i, paletteOrigin(i));
        }
        if (state.PaletteIndex >= 0 && state.PaletteIndex < PaletteEntries) {
            drawFrame(painter, paletteOrigin(state.PaletteIndex), QColor(255, 0, 0));
        }
    }
    return picture;
}

} // namespace tumblo
