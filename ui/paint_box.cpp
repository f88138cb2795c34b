#include "ui/paint_box.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tumblo {

namespace {

// A screen reader meets the drawing area as a picture; its name and
// description come from the window, which knows what it shows. They are
// read when asked for: Qt 6.4 would tell of a change with the object in
// place of the new text, which Orca cannot speak.
class BoxAccessible final : public QAccessibleWidget {
  public:
    explicit BoxAccessible(PaintBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        const auto* box = static_cast<const PaintBox*>(widget());
        switch (kind) {
        case QAccessible::Name:
            return box->name();
        case QAccessible::Description:
            return box->description();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* accessibleBox(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<PaintBox*>(object)) {
        return new BoxAccessible(box);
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
    name_ = name;
    description_ = description;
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
