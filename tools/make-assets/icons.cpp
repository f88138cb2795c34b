/*
 * Draws the program icon as three stones, two side by side on the bottom half and one centred
 * above them, with less detail at smaller sizes. The maskable variant places a half-size icon in
 * the middle of an opaque square of the theme colour.
 */
#include "tools/make-assets/icons.h"

#include "tools/make-assets/stone_painter.h"
#include "tools/make-assets/straight_alpha.h"

#include <QPainter>

namespace assets {

namespace {

StoneDetail detailFor(int size) {
    // For example, 16 and 24 get Plain, 32 gets Glossy, and 48 gets Complete.
    if (size <= 24) {
        return StoneDetail::Plain;
    }
    if (size <= 32) {
        return StoneDetail::Glossy;
    }
    return StoneDetail::Complete;
}

} // namespace

QImage programIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);

    // Whole pixels for the stone squares keep small sizes crisp.
    const int s = size / 2;
    const StoneDetail detail = detailFor(size);
    paintStone(painter, QRectF(0, s, s, s), 1, detail);       // red, bottom left
    paintStone(painter, QRectF(s, s, s, s), 2, detail);       // blue, bottom right
    paintStone(painter, QRectF(s / 2.0, 0, s, s), 4, detail); // yellow on top
    painter.end();
    return straightAlpha(icon);
}

QImage maskableIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(HomeScreenBackground);
    // The maskable icon computes its detail level from the half size, so a 512 square draws a 256
    // icon.
    const int inner = size / 2;
    QPainter painter(&icon);
    painter.drawImage((size - inner) / 2, (size - inner) / 2, programIcon(inner));
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

} // namespace assets
