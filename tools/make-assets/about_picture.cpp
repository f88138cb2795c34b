/*
 * Paints the About illustration in layers. First comes the tiled field from Field, then a glow and
 * sparkles over the dissolving group, then a falling stone with fading copies above it. Last, a
 * dark sky gradient and a vignette cover everything. Cells map to pixels through cellTopLeft,
 * whose Origin offset crops the scene. The field is painted at device pixels with scale folded
 * into tile positions and size, and only afterwards is the painter scaled, so the overlays use 1x
 * coordinates.
 */
#include "tools/make-assets/about_picture.h"

#include "tools/make-assets/stone_painter.h"
#include "tools/make-assets/tile_sheet_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <string_view>

namespace assets {

namespace {

// '#' wall, '.' empty, '1'..'8' stone colour.
constexpr std::array<std::string_view, 9> Field{
    "#.......#", "#.......#", "#.......#", "#.......#", "#5......#",
    "#2.8..6.#", "#14#.662#", "#3258#47#", "#########",
};

// Columns and rows into Field; all three cells hold colour 6 there, so the glow sits on a real
// group of like stones.
constexpr std::array<QPoint, 3> Dissolving{{{6, 5}, {5, 6}, {6, 6}}};
// This cell is empty in Field, so the falling stone is painted over floor.
constexpr QPoint FallingCell{5, 2};
constexpr int FallingColour = 7;

// The field is shifted so the side walls are cut evenly at both edges and
// the floor wall is cut at the bottom; one extra row peeks in at the top.
constexpr QPoint Origin{-9, 7};

// Used both for the scaled field tiles, which multiply the result by scale, and for the overlays,
// which rely on the painter's scale instead.
QPoint cellTopLeft(QPoint cell) {
    return Origin + cell * CellSize;
}

// Tile index for a Field character: wall 0, empty 1, and colour n gives n + 1, so '5' becomes 6.
int tileAt(int column, int row) {
    const char c = Field[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (c == '#') {
        return 0;
    }
    if (c == '.') {
        return 1;
    }
    return c - '0' + 1;
}

// The tiles are drawn at the picture's own pixel size, not scaled up.
void paintField(QPainter& painter, int scale) {
    // Row -1 is the extra row peeking in at the top. tileAt is asked for row 0 instead, so that
    // row repeats the first row's walls and empty cells.
    for (int row = -1; row < static_cast<int>(Field.size()); ++row) {
        for (int column = 0; column < static_cast<int>(Field[0].size()); ++column) {
            paintTile(painter, cellTopLeft({column, row}) * scale, tileAt(column, std::max(row, 0)),
                      CellSize * scale);
        }
    }
}

void paintSparkle(QPainter& painter, QPointF centre, double size) {
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    // Each quadratic curve is pulled towards the centre, so the four points join with concave
    // sides into a star.
    star.quadTo(centre, centre + QPointF(size, 0));
    star.quadTo(centre, centre + QPointF(0, size));
    star.quadTo(centre, centre + QPointF(-size, 0));
    star.quadTo(centre, centre + QPointF(0, -size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 225, 235));
    painter.drawPath(star);
}

void paintDissolvingGlow(QPainter& painter) {
    // Plus adds the glow's colour to the stones beneath, brightening overlaps. The mode is reset
    // afterwards so later layers blend normally.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const QPoint cell : Dissolving) {
        const QPointF centre = QPointF(cellTopLeft(cell)) + QPointF(18, 18);
        QRadialGradient glow(centre, 30);
        glow.setColorAt(0.0, QColor(255, 200, 120, 150));
        glow.setColorAt(0.6, QColor(255, 140, 40, 40));
        glow.setColorAt(1.0, QColor(0, 0, 0, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, 30, 30);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The sparkles are placed relative to cell (5, 5), the top-left corner of the block the
    // dissolving group fills.
    const QPointF base = QPointF(cellTopLeft({5, 5}));
    paintSparkle(painter, base + QPointF(30, 8), 7);
    paintSparkle(painter, base + QPointF(62, 26), 5);
    paintSparkle(painter, base + QPointF(14, 40), 4);
    paintSparkle(painter, base + QPointF(50, 58), 6);
}

void paintFallingStone(QPainter& painter) {
    // The 14-pixel drop puts the stone part way between cells, mid-fall.
    const QPointF at = QPointF(cellTopLeft(FallingCell)) + QPointF(0, 14);
    const QSizeF size(CellSize, CellSize);
    // Fading copies above it suggest the motion.
    for (int i = 3; i >= 1; --i) {
        // For i = 1, 2, 3 the opacity is 0.26, 0.16, 0.06, so the copy nearest the stone, 11
        // pixels above it, is the strongest.
        painter.setOpacity(0.36 - 0.1 * i);
        paintStone(painter, QRectF(at - QPointF(0, 11.0 * i), size), FallingColour,
                   StoneDetail::Glossy);
    }
    painter.setOpacity(1.0);
    paintStone(painter, QRectF(at, size), FallingColour, StoneDetail::Complete);
}

void paintMood(QPainter& painter) {
    // Darkness above the pile, where new stones come from.
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(8, 10, 24, 235));
    sky.setColorAt(1, QColor(8, 10, 24, 0));
    painter.fillRect(0, 0, AboutWidth, 150, sky);

    // The vignette stays clear out to 55% of its radius and darkens towards the corners.
    QRadialGradient vignette(AboutWidth / 2.0, AboutHeight * 0.6, AboutHeight * 0.75);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 130));
    painter.fillRect(0, 0, AboutWidth, AboutHeight, vignette);
}

} // namespace

QImage aboutPicture(int scale) {
    // RGB32 needs no alpha because the field tiles cover the whole picture.
    QImage picture(AboutWidth * scale, AboutHeight * scale, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintField(painter, scale);
    // Scaling only after the field keeps the tiles at their own pixel size while the overlays stay
    // in 1x coordinates.
    painter.scale(scale, scale);
    paintDissolvingGlow(painter);
    paintFallingStone(painter);
    paintMood(painter);
    return picture;
}

} // namespace assets
