/*
 * Draws one stone into a square cell at one of three levels of detail. Plain fills the whole cell
 * with a flat gradient body and rim. Glossy and Complete first shrink the cell to a body, then
 * paint a shadow, a body lit by a radial gradient and a gloss band, and Complete then presses the
 * colour's symbol into that body. Every size is a fraction of the cell or body width, so one
 * drawing serves any tile size. The painter's state is saved before drawing and restored after, so
 * callers keep their own pen, brush and render hints.
 */
#include "tools/make-assets/stone_painter.h"

#include "tools/make-assets/palette.h"
#include "tools/make-assets/stone_symbols.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>

namespace assets {

namespace {

void paintPlain(QPainter& painter, const QRectF& body, double radius, const QColor& base) {
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, base.lighter(125));
    fill.setColorAt(1, base.darker(115));
    painter.setPen(QPen(base.darker(190), 1.0));
    painter.setBrush(fill);
    // A stroke is centred on its outline, so the half-pixel inset keeps the whole 1-pixel rim
    // inside the cell; a 24 px cell gets its rim from 0.5 to 23.5.
    painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void paintShadedBody(QPainter& painter, const QRectF& body, double radius, const QColor& base) {
    const double s = body.width();

    // Soft shadow falling to the lower right.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 80));
    // The shadow is the body shifted 3.5% right and 5% down. It is drawn first, so the body covers
    // all of it but a lower-right sliver; on a 40 px body that sliver is 1.4 px by 2 px.
    painter.drawRoundedRect(body.translated(s * 0.035, s * 0.05), radius, radius);

    // Light comes from the upper left.
    QRadialGradient fill(body.center() - QPointF(s * 0.18, s * 0.22), s * 0.95);
    fill.setColorAt(0.0, base.lighter(135));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1.0, base.darker(165));
    painter.setBrush(fill);
    // The rim grows with the body but never drops below one pixel: a 64 px body gets a 2 px rim, a
    // 20 px body gets 1 px.
    painter.setPen(QPen(base.darker(230), std::max(1.0, s / 32.0)));
    painter.drawRoundedRect(body, radius, radius);

    // Glossy reflection across the top.
    const QRectF gloss(body.left() + s * 0.12, body.top() + s * 0.06, s * 0.76, s * 0.36);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, radius * 0.7, radius * 0.6);
}

// The symbol looks pressed into the stone: a lit lower edge under the ink.
void paintSymbol(QPainter& painter, const QRectF& body, int colour, const QColor& base) {
    const double s = body.width();
    // The box is 48% of the body's width, and its centre sits 2% of the width below the body's
    // centre.
    const QRectF box(body.center() - QPointF(s * 0.24, s * 0.22), QSizeF(s * 0.48, s * 0.48));
    const QPainterPath symbol = stoneSymbol(colour, box);
    const bool pale = isPaleStone(colour);
    // Pale stones get dark ink and a white rim, and the others get white ink and a darker rim, so
    // the symbol stands out on either.
    const QColor ink = pale ? base.darker(300) : QColor(255, 255, 255, 235);
    const QColor rim = pale ? QColor(255, 255, 255, 170) : base.darker(250);

    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    // The rim copy goes down first, offset down and to the right, and the ink is drawn over it, so
    // only a thin lower-right edge of the rim shows.
    painter.drawPath(symbol.translated(s * 0.025, s * 0.03));
    painter.setBrush(ink);
    painter.drawPath(symbol);
}

} // namespace

// For Plain the rounded body fills the whole cell. With Complete, a colour outside 1..8 throws
// std::out_of_range from stoneSymbol.
void paintStone(QPainter& painter, const QRectF& cell, int colour, StoneDetail detail) {
    const QColor base = stoneColour(colour);
    const double s = cell.width();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (detail == StoneDetail::Plain) {
        paintPlain(painter, cell, s * 0.22, base);
    } else {
        // The inset is 5% at the top left and 8% at the bottom right, which leaves room for the
        // shadow that shifts down and to the right.
        const QRectF body = cell.adjusted(s * 0.05, s * 0.05, -s * 0.08, -s * 0.08);
        paintShadedBody(painter, body, s * 0.2, base);
        if (detail == StoneDetail::Complete) {
            paintSymbol(painter, body, colour, base);
        }
    }
    painter.restore();
}

} // namespace assets
