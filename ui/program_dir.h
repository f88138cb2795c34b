#pragma once

#include <QString>

namespace tumblo {

// The folder of an executable's full path, always ending in '/'.
QString programDirOf(const QString& executablePath);

} // namespace tumblo
