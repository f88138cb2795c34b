#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace tumblo {

// The drawing area. It shows the picture last handed to it and draws nothing
// of its own: a paint that the window system asks for goes to `onPaint`,
// which is expected to hand over a fresh picture (`present`) before the paint
// goes on to show it. The picture stays the caller's and must outlive the
// box; it is shown as it is at each paint.
class PaintBox : public QWidget {
  public:
    explicit PaintBox(QWidget* parent);

    // Shows `picture` before returning. Inside a paint this paint shows it.
    void present(const QImage& picture);
    const QImage& picture() const { return picture_ != nullptr ? *picture_ : empty_; }

    // What a screen reader reads of the box when it asks (as the box takes
    // the keyboard, or the player asks where the cursor is); draws nothing
    // and tells it nothing by itself (see ui/announcer.h).
    void describe(const QString& name, const QString& description);
    const QString& name() const { return name_; }
    const QString& description() const { return description_; }

    std::function<void()> onPaint;
    std::function<void(QPoint)> onMouseDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const QImage* picture_ = nullptr;
    const QImage empty_;
    QString name_;
    QString description_;
    bool presenting_ = false;
    bool painting_ = false;
};

} // namespace tumblo
