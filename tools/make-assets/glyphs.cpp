/*
 * Renders small toolbar glyphs into strips two squares wide. glyphStrip lets a painting function
 * draw into the left 16-unit square of a transparent, premultiplied image and converts the result
 * with straightAlpha. greyCopy then fills the right square pixel by pixel from the left, so the
 * disabled copy always matches the drawing. The painting functions work in 16 x 16 units and never
 * see scale.
 */
#include "tools/make-assets/glyphs.h"

#include "tools/make-assets/straight_alpha.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace assets {

namespace {

constexpr int Glyph = 16;

// Centred on a pixel centre so the grid lines fall on whole pixels.
void paintGlobe(QPainter& painter) {
    const QPointF centre(7.5, 7.5);
    // A radius of 6.5 around 7.5 spans 1 to 14, leaving a one-unit margin for the outline and
    // antialiasing.
    const double r = 6.5;

    QRadialGradient sea(centre - QPointF(2.5, 2.5), r * 1.7);
    sea.setColorAt(0, QColor(110, 180, 250));
    sea.setColorAt(1, QColor(20, 80, 175));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(centre, r, r);

    // Meridians and parallels, kept inside the sphere.
    QPainterPath sphere;
    sphere.addEllipse(centre, r, r);
    // The clip keeps the straight grid lines, which run the full 16 units, from showing past the
    // sphere.
    painter.setClipPath(sphere);
    painter.setPen(QPen(QColor(215, 238, 255, 210), 1.0));
    painter.setBrush(Qt::NoBrush);
    // A three-unit-wide ellipse inside the full circle gives the curved meridians.
    painter.drawEllipse(centre, 3.0, r);
    painter.drawLine(QPointF(7.5, 0), QPointF(7.5, 16));
    for (const double y : {4.5, 7.5, 10.5}) {
        painter.drawLine(QPointF(0, y), QPointF(16, y));
    }
    painter.setClipping(false);

    painter.setPen(QPen(QColor(15, 50, 115), 1.0));
    // The outline is drawn after clipping ends, covering the line ends at the rim.
    painter.drawEllipse(centre, r, r);
}

void paintCheck(QPainter& painter) {
    QPainterPath tick;
    tick.moveTo(2.8, 8.6);
    tick.lineTo(6.4, 12.2);
    tick.lineTo(13.4, 3.8);
    painter.setBrush(Qt::NoBrush);
    // A wide dark stroke under a narrower light one leaves a dark border of 0.9 units on each
    // side.
    painter.setPen(QPen(QColor(20, 90, 30), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(70, 190, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

// Disabled look: grey, flattened towards mid-grey and half transparent.
void greyCopy(QImage& strip) {
    // Only the left square is read; the strip is taken to be twice as wide as it is high.
    const int side = strip.height();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb c = strip.pixel(x, y);
            // Grey is squeezed into 90 to 185, so black gives 90 and white gives 185; full alpha
            // 255 becomes 159.
            const int grey = 90 + qGray(c) * 3 / 8;
            strip.setPixel(x + side, y, qRgba(grey, grey, grey, qAlpha(c) * 5 / 8));
        }
    }
}

// The glyph is drawn in 16 x 16 units, scaled to the strip's pixels.
QImage glyphStrip(const std::function<void(QPainter&)>& paint, int scale) {
    QImage strip(2 * Glyph * scale, Glyph * scale, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter painter(&strip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        paint(painter);
    }
    strip = straightAlpha(strip);
    greyCopy(strip);
    return strip;
}

} // namespace

QImage globeGlyph(int scale) {
    return glyphStrip(paintGlobe, scale);
}

QImage okCheckGlyph(int scale) {
    return glyphStrip(paintCheck, scale);
}

} // namespace assets
