/*
 * Cuts square glyphs out of a strip and adds them to the icon, the first for the normal state and
 * the second for the disabled state, from each strip that is not null.
 */
#include "about/glyph_icon.h"

#include <QBitmap>
#include <QPixmap>

namespace tumblo {

namespace {

QPixmap glyphAt(const QImage& strip, int index) {
    const int side = strip.height();
    // Glyphs are as wide as the strip is high, so with a 16-high strip glyph 1 starts at x 16.
    QPixmap glyph = QPixmap::fromImage(strip.copy(index * side, 0, side, side));
    if (!strip.hasAlphaChannel() && side > 0) {
        const QImage picture = glyph.toImage();
        glyph.setMask(QBitmap::fromImage(
            picture.createMaskFromColor(picture.pixel(0, side - 1), Qt::MaskInColor)));
    }
    return glyph;
}

} // namespace

QIcon iconFromGlyphStrip(const QImage& strip, const QImage& doubleStrip) {
    QIcon icon;
    for (const QImage& glyphs : {strip, doubleStrip}) {
        if (glyphs.isNull()) {
            continue;
        }
        icon.addPixmap(glyphAt(glyphs, 0), QIcon::Normal);
        // The disabled glyph is taken only when the strip is at least two squares wide.
        if (glyphs.width() >= 2 * glyphs.height()) {
            icon.addPixmap(glyphAt(glyphs, 1), QIcon::Disabled);
        }
    }
    return icon;
}

} // namespace tumblo
