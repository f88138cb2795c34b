#include "ui/paint_box.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tumblo {

namespace {

// A screen reader meets the drawing area as a picture; its name and
// description come from the window, which knows what it shows.
QAccessibleInterface* accessibleBox(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<PaintBox*>(object)) {
        return new QAccessibleWidget(box, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the picture: nothing to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // It takes the keyboard, so that a screen reader follows what it says;
    // the keys themselves go on to the window.
    setFocusPolicy(Qt::StrongFocus);
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleBox);
        return true;
    }();
}

void PaintBox::describe(const QString& name, const QString& description) {
    // Each change, and only a change, tells a listening screen reader.
    if (accessibleName() != name) {
        setAccessibleName(name);
    }
    if (accessibleDescription() != description) {
        setAccessibleDescription(description);
    }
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
