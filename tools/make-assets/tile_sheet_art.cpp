/*
 * Paints the tile sheet, a single row of TileCount square tiles. paintTile starts each tile from a
 * wall or floor image and, for tiles 2 and above, paints a Complete stone of colour tile - 1 on
 * top.
 */
#include "tools/make-assets/tile_sheet_art.h"

#include "tools/make-assets/cell_tiles.h"
#include "tools/make-assets/stone_painter.h"

#include <QPainter>

namespace assets {

void paintTile(QPainter& painter, QPoint topLeft, int tile, int size) {
    painter.drawImage(topLeft, tile == 0 ? wallTile(size) : floorTile(size));
    if (tile >= 2) {
        // Tile 2 carries colour 1, so tile 9 carries colour 8.
        paintStone(painter, QRectF(topLeft, QSizeF(size, size)), tile - 1, StoneDetail::Complete);
    }
}

QImage tileSheet(int tileSize) {
    QImage sheet(tileSize * TileCount, tileSize, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int tile = 0; tile < TileCount; ++tile) {
        paintTile(painter, QPoint(tile * tileSize, 0), tile, tileSize);
    }
    return sheet;
}

} // namespace assets
