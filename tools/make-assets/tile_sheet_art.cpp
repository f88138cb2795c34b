#include "tools/make-assets/tile_sheet_art.h"

#include "tools/make-assets/cell_tiles.h"
#include "tools/make-assets/stone_painter.h"

#include <QPainter>

namespace assets {

void paintTile(QPainter& painter, QPoint topLeft, int tile) {
    static const QImage wall = wallTile(kTileSize);
    static const QImage floor = floorTile(kTileSize);

    painter.drawImage(topLeft, tile == 0 ? wall : floor);
    if (tile >= 2)
        paintStone(painter, QRectF(topLeft, QSizeF(kTileSize, kTileSize)), tile - 1,
                   StoneDetail::Complete);
}

QImage tileSheet() {
    QImage sheet(kTileSize * kTileCount, kTileSize, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int tile = 0; tile < kTileCount; ++tile)
        paintTile(painter, QPoint(tile * kTileSize, 0), tile);
    return sheet;
}

} // namespace assets
