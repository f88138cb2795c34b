#pragma once

#include <QFileIconProvider>

class QFileDialog;

namespace tumblo {

// Icons and type names for a file dialog's list that come from the name
// alone. Qt's own provider reads the start of every listed file on the
// window's thread to guess its type, and a file whose read never ends or
// waits for another user's lease would freeze the game; this one opens no
// file. Level files are "Tumblo-Level", folders "Ordner", other files are
// named by their extension.
class NameOnlyIconProvider : public QFileIconProvider {
  public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

// Gives `dialog` a NameOnlyIconProvider that lives as long as it does.
void useNameOnlyIcons(QFileDialog& dialog);

} // namespace tumblo
