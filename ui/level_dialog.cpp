#include "ui/level_dialog.h"

namespace tumblo {

QFileDialog* makeLevelDialog(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, title);
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Level-Dateien (.rlv) (*.rlv)"));
    dialog->setDefaultSuffix(QStringLiteral("rlv"));
    return dialog;
}

} // namespace tumblo
