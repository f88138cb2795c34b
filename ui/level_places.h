#pragma once

#include <QList>
#include <QString>

class QFileDialog;

namespace tumblo {

// A folder the sidebar of the level dialogs lists under a name of its own.
struct LevelPlace {
    QString folder;
    QString name;
};

// Lists `places` that are there at the top of the dialog's sidebar, each
// under its name, followed by the home folder and the file system's root.
void showLevelPlaces(QFileDialog& dialog, const QList<LevelPlace>& places);

} // namespace tumblo
