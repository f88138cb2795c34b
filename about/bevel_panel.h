#pragma once

#include <QColor>
#include <QWidget>

namespace tumblo {

// A plain coloured panel framed by a lowered outer and a raised inner bevel,
// one pixel each.
class BevelPanel : public QWidget {
    Q_OBJECT

  public:
    BevelPanel(QColor colour, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

} // namespace tumblo
