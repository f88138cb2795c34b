/*
 * Keeps an executable path up to its last '/'; a path with no '/' gives just "/".
 */
#include "ui/program_dir.h"

namespace tumblo {

QString programDirOf(const QString& executablePath) {
    QString dir = executablePath.left(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (!dir.endsWith(QLatin1Char('/'))) {
        dir += QLatin1Char('/');
    }
    return dir;
}

} // namespace tumblo
