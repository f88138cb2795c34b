/*
 * Builds the eight symbol outlines that stoneSymbol fits into a box. Each shape is a path around
 * the origin in unit coordinates, and unitSymbol picks one for colours 1..8. stoneSymbol then maps
 * that path through a scale and a translation, so the unit square lands exactly on the box.
 */
#include "tools/make-assets/stone_symbols.h"

#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assets {

namespace {

// All shapes are drawn in the square (-1,-1)..(1,1) and scaled afterwards.
// The polygons are slightly larger than the round shapes so that they all
// look about the same size.

QPainterPath disc() {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), 0.8, 0.8);
    return path;
}

QPainterPath square() {
    QPainterPath path;
    path.addRect(QRectF(-0.72, -0.72, 1.44, 1.44));
    return path;
}

QPainterPath triangle() {
    QPainterPath path;
    // Y grows downward, so the apex is at -0.95 and the base at 0.75, and the base is 1.9 wide.
    path.addPolygon(QPolygonF({{0.0, -0.95}, {0.95, 0.75}, {-0.95, 0.75}}));
    path.closeSubpath();
    return path;
}

QPainterPath diamond() {
    QPainterPath path;
    path.addPolygon(QPolygonF({{0.0, -1.0}, {0.85, 0.0}, {0.0, 1.0}, {-0.85, 0.0}}));
    path.closeSubpath();
    return path;
}

QPainterPath cross() {
    constexpr double arm = 0.9;
    constexpr double half = 0.3;
    QPainterPath path;
    // Twelve corners trace the plus sign around its edge. Each bar is 2 × half = 0.6 thick and
    // reaches out to ±arm.
    path.addPolygon(QPolygonF({{-half, -arm},
                               {half, -arm},
                               {half, -half},
                               {arm, -half},
                               {arm, half},
                               {half, half},
                               {half, arm},
                               {-half, arm},
                               {-half, half},
                               {-arm, half},
                               {-arm, -half},
                               {-half, -half}}));
    path.closeSubpath();
    return path;
}

QPainterPath star() {
    QPolygonF points;
    // Points alternate between an outer radius of 1 and an inner radius of 0.45, 36° apart,
    // starting at -90°, which is straight up. The 0.08 lowers the whole star, so point 0 sits at
    // (0, -0.92).
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2) ? 0.45 : 1.0;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        points << QPointF(radius * std::cos(angle), radius * std::sin(angle) + 0.08);
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath ring() {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), 0.88, 0.88);
    path.addEllipse(QPointF(0, 0), 0.45, 0.45);
    // With the odd-even rule the inner circle becomes a hole, so only the band between radius 0.45
    // and 0.88 is filled.
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath bars() {
    QPainterPath path;
    // The two bars are each 0.5 tall, with a gap between y = -0.28 and 0.28.
    path.addRect(QRectF(-0.9, -0.78, 1.8, 0.5));
    path.addRect(QRectF(-0.9, 0.28, 1.8, 0.5));
    return path;
}

QPainterPath unitSymbol(int colour) {
    switch (colour) {
    case 1:
        return disc();
    case 2:
        return square();
    case 3:
        return triangle();
    case 4:
        return diamond();
    case 5:
        return cross();
    case 6:
        return star();
    case 7:
        return ring();
    case 8:
        return bars();
    default:
        // Any colour other than 1..8 throws, which reaches paintStone's callers unchanged.
        throw std::out_of_range("stone colour must be 1..8");
    }
}

} // namespace

QPainterPath stoneSymbol(int colour, const QRectF& box) {
    QTransform toBox;
    // QTransform applies the last added operation to points first, so points are scaled and then
    // moved. For the box (10,10,40,40) the centre is (30,30) and the scale is 20, so the unit
    // point (-0.8,0) lands at (14,30).
    toBox.translate(box.center().x(), box.center().y());
    toBox.scale(box.width() / 2, box.height() / 2);
    return toBox.map(unitSymbol(colour));
}

} // namespace assets
