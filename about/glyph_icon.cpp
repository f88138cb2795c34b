#include "about/glyph_icon.h"

#include <QBitmap>
#include <QPixmap>

namespace tumblo {

namespace {

QPixmap glyphAt(const QImage& strip, int index) {
    const int side = strip.height();
    QPixmap glyph = QPixmap::fromImage(strip.copy(index * side, 0, side, side));
    if (!strip.hasAlphaChannel() && side > 0) {
        const QImage picture = glyph.toImage();
        glyph.setMask(QBitmap::fromImage(
            picture.createMaskFromColor(picture.pixel(0, side - 1), Qt::MaskInColor)));
    }
    return glyph;
}

} // namespace

QIcon iconFromGlyphStrip(const QImage& strip) {
    QIcon icon;
    if (strip.isNull()) {
        return icon;
    }
    icon.addPixmap(glyphAt(strip, 0), QIcon::Normal);
    if (strip.width() >= 2 * strip.height()) {
        icon.addPixmap(glyphAt(strip, 1), QIcon::Disabled);
    }
    return icon;
}

} // namespace tumblo
