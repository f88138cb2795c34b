#include "tools/make-assets/tile_sheet_art.h"

#include "tools/make-assets/cell_tiles.h"
#include "tools/make-assets/stone_painter.h"

#include <QPainter>

namespace assets {

void paintTile(QPainter& painter, QPoint topLeft, int tile) {
    static const QImage wall = wallTile(CellSize);
    static const QImage floor = floorTile(CellSize);

    painter.drawImage(topLeft, tile == 0 ? wall : floor);
    if (tile >= 2) {
        paintStone(painter, QRectF(topLeft, QSizeF(CellSize, CellSize)), tile - 1,
                   StoneDetail::Complete);
    }
}

QImage tileSheet() {
    QImage sheet(CellSize * TileCount, CellSize, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int tile = 0; tile < TileCount; ++tile) {
        paintTile(painter, QPoint(tile * CellSize, 0), tile);
    }
    return sheet;
}

} // namespace assets
