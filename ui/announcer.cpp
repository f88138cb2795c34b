/*
 * Lets a screen reader speak sentences through a hidden status-bar widget that holds one
 * notification child: say stores the sentence on the child and sends a show event for it. The
 * accessibility factory, installed once for the whole process, gives these two widget classes
 * their roles.
 */
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tumblo {

namespace {

// The notification: its name is the sentence last said.
class Note final : public QWidget {
  public:
    using QWidget::QWidget;
    QString sentence;
};

class NoteAccessible final : public QAccessibleWidget {
  public:
    explicit NoteAccessible(Note* note) : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        // Only the Name carries the sentence; every other kind of text is empty.
        return kind == QAccessible::Name ? static_cast<const Note*>(widget())->sentence : QString();
    }
};

QAccessibleInterface* accessibleAnnouncer(const QString&, QObject* object) {
    if (auto* note = dynamic_cast<Note*>(object)) {
        return new NoteAccessible(note);
    }
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::StatusBar);
    }
    // Any other object gets nothing from this factory.
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), note_(new Note(this)) {
    // The static local runs the lambda only once, so several announcers still install the factory
    // a single time.
    [[maybe_unused]] static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    setAccessibleName(QStringLiteral("Ansagen"));
    // Stays hidden for its whole life; screen readers learn of it only through the events that say
    // sends.
    hide();
}

void Announcer::say(const QString& sentence) {
    said_ = sentence;
    ++sentences_;
    // note_ is always the Note made in the constructor, so the cast holds.
    static_cast<Note*>(note_)->sentence = sentence;
    // Shown to a screen reader only: the widgets stay hidden.
    QAccessibleEvent shown(note_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tumblo
