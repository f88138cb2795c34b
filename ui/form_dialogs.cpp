/*
 * Builds Qt message boxes with German button captions and runs them, and file dialogs, modally for
 * the main window.
 */
#include "ui/form_dialogs.h"

#include <QFileDialog>
#include <QPushButton>

namespace tumblo {

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text,
                                            const QString& caption, QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons) {
    auto box = std::make_unique<QMessageBox>(icon, caption, text, buttons, parent);
    // Plain text keeps file names and system messages from being read as rich-text markup.
    box->setTextFormat(Qt::PlainText);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->setText(QStringLiteral("OK"));
    }
    if (QAbstractButton* cancel = box->button(QMessageBox::Cancel)) {
        cancel->setText(QStringLiteral("Abbrechen"));
        box->setEscapeButton(cancel);
    }
    box->setDefaultButton(QMessageBox::Ok);
    return box;
}

void QtFormDialogs::message(QWidget* parent, const QString& text, const QString& caption,
                            QMessageBox::Icon icon, const QString& details) {
    const auto box = makeMessageBox(parent, text, caption, icon, QMessageBox::Ok);
    box->setDetailedText(details);
    box->exec();
}

bool QtFormDialogs::askOkCancel(QWidget* parent, const QString& text, const QString& caption) {
    const auto box = makeMessageBox(parent, text, caption, QMessageBox::Information,
                                    QMessageBox::Ok | QMessageBox::Cancel);
    // exec returns the standard button pressed; Cancel, Escape or the close button all give
    // Cancel, hence false.
    return box->exec() == QMessageBox::Ok;
}

std::optional<QString> QtFormDialogs::chooseFile(QFileDialog& dialog) {
    // An accepted dialog with an empty selection also counts as cancelled, so constFirst below
    // never meets an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace tumblo
