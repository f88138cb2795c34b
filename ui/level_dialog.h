#pragma once

#include <QFileDialog>

namespace tumblo {

// A dialog for level files (*.rlv): Qt's own, resizable, German, with ".rlv"
// added to a name typed without one. The save dialog asks before it lets a
// file be replaced; the open dialog takes any name typed, existing or not.
// A folder's name typed in either enters the folder.
QFileDialog* makeLevelDialog(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode);

// Shows `folder` with no file named: the open dialog puts the keyboard in
// its list on no row, so that Down takes the first file.
void offerFolder(QFileDialog& dialog, const QString& folder);

} // namespace tumblo
