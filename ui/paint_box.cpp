#include "ui/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tumblo {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the picture: nothing to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void PaintBox::present(const QImage& picture) {
    picture_ = &picture;
    if (painting_) {
        return;
    }
    presenting_ = true;
    repaint();
    presenting_ = false;
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (!presenting_ && onPaint) {
        painting_ = true;
        onPaint();
        painting_ = false;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) {
        const QPointF at = event->position();
        onMouseDown(
            QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
    }
}

} // namespace tumblo
