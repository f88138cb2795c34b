/*
 * Paints the panel as a one-pixel sunken shade around the whole rectangle, then a one-pixel raised
 * shade one pixel inside it, filled with the panel's colour.
 */
#include "about/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace tumblo {

BevelPanel::BevelPanel(QColor colour, QWidget* parent) : QWidget(parent), colour_(colour) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    const QBrush fill(colour_);
    qDrawShadePanel(&painter, outer, palette(), /*sunken=*/true, 1);
    qDrawShadePanel(&painter, inner, palette(), /*sunken=*/false, 1, &fill);
}

} // namespace tumblo
