#include "ui/level_dialog.h"

#include "ui/file_details_model.h"

#include <QAbstractItemView>
#include <QCompleter>

namespace tumblo {

QFileDialog* makeLevelDialog(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, title);
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("Level-Dateien (.rlv) (*.rlv)"));
    dialog->setDefaultSuffix(QStringLiteral("rlv"));
    dialog->setProxyModel(new FileDetailsModel(dialog));
    // The completion list of the file name is a window of its own; left open
    // after Return it would stay over the board and take the keys.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (const QCompleter* completer : dialog->findChildren<QCompleter*>()) {
            completer->popup()->hide();
        }
    });
    return dialog;
}

} // namespace tumblo
