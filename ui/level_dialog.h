#pragma once

#include <QFileDialog>

namespace tumblo {

// A dialog for level files (*.rlv): Qt's own, resizable, German, with ".rlv"
// added to a name typed without one. The save dialog asks before it lets a
// file be replaced; the open dialog takes any name typed, existing or not.
// A folder's name typed in either enters the folder.
QFileDialog* makeLevelDialog(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode);

// Shows `folder` with no file named. Either dialog keeps the keyboard in
// its name field, with the name offered (see QFileDialog::selectFile) all
// selected: Return takes it, typing replaces it, and Return after any name
// or path typed takes that, while the completion list shows too.
void offerFolder(QFileDialog& dialog, const QString& folder);

} // namespace tumblo
