#pragma once

#include <QString>
#include <QWidget>

namespace tumblo {

// Tells a screen reader what just happened, as it happens. Qt 6.4 has no
// announcements of its own, and sends the new text of a changed name or
// description as the object instead of the text, which Orca drops; what
// Orca does speak is a notification that shows, and one inside a status bar
// it speaks as it stands, without naming its role, and keeps in its list of
// notifications. So this is a status bar holding one notification, shown
// anew for every sentence. Neither is ever drawn: the window looks as it
// always did.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent);

    // Tells a screen reader `sentence`, once.
    void say(const QString& sentence);
    // What it was told last, and how many sentences so far.
    const QString& said() const { return said_; }
    int sentences() const { return sentences_; }

  private:
    QWidget* note_;
    QString said_;
    int sentences_ = 0;
};

} // namespace tumblo
