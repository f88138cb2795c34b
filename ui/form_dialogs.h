#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

namespace tumblo {

// The modal boxes and dialogs the main window runs. A test puts its own in
// place to answer them without a screen.
class FormDialogs {
  public:
    virtual ~FormDialogs() = default;

    // A box with the OK button only; `details`, when not empty, behind its
    // button "Details".
    virtual void message(QWidget* parent, const QString& text, const QString& caption,
                         QMessageBox::Icon icon, const QString& details) = 0;
    void message(QWidget* parent, const QString& text, const QString& caption,
                 QMessageBox::Icon icon) {
        message(parent, text, caption, icon, QString());
    }
    // A box with an information icon and OK and Cancel: true for OK.
    virtual bool askOkCancel(QWidget* parent, const QString& text, const QString& caption) = 0;
    // Runs a file dialog: the file chosen, or nothing when cancelled.
    virtual std::optional<QString> chooseFile(QFileDialog& dialog) = 0;
};

// The real thing: Qt's message boxes and the dialog itself.
class QtFormDialogs : public FormDialogs {
  public:
    using FormDialogs::message;
    void message(QWidget* parent, const QString& text, const QString& caption,
                 QMessageBox::Icon icon, const QString& details) override;
    bool askOkCancel(QWidget* parent, const QString& text, const QString& caption) override;
    std::optional<QString> chooseFile(QFileDialog& dialog) override;
};

// A message box with the given buttons, their captions in German whether or
// not Qt's translation is installed. Escape and the close button mean Cancel
// where there is one.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text,
                                            const QString& caption, QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons);

} // namespace tumblo
