#include "ui/no_settings.h"

#include <QSettings>

namespace tumblo {

void keepNoSettings() {
    // A device, not a folder: no one, root included, can make a file in it.
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

} // namespace tumblo
