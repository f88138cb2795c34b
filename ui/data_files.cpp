#include "ui/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tumblo {

namespace {

constexpr const char* DataFolder = "tumblo";
constexpr const char* LevelFolder = "levels";

bool holdsLevelFiles(const QString& dir) {
    return !QDir(dir).entryList({QStringLiteral("*.rlv")}, QDir::Files).isEmpty();
}

} // namespace

QStringList installedDataDirs(const QString& programDir) {
    // The build system knows how bin and share lie to each other in the
    // prefix ("../share/tumblo" in the usual layout).
    QStringList dirs{QDir::cleanPath(programDir + QStringLiteral(TUMBLO_DATA_FROM_BIN))};
    for (const QString& xdg :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString dir = QDir::cleanPath(xdg + QLatin1Char('/') + QLatin1String(DataFolder));
        if (!dirs.contains(dir)) {
            dirs << dir;
        }
    }
    return dirs;
}

QString locateDataFile(const QString& name, const QStringList& dataDirs) {
    if (QFileInfo::exists(name)) {
        return name;
    }
    for (const QString& dir : dataDirs) {
        const QString installed = dir + QLatin1Char('/') + name;
        if (QFileInfo::exists(installed)) {
            return installed;
        }
    }
    return name;
}

QString installedLevelDir(const QStringList& dataDirs) {
    for (const QString& dir : dataDirs) {
        const QString levels = dir + QLatin1Char('/') + QLatin1String(LevelFolder);
        if (QFileInfo(levels).isDir()) {
            return levels;
        }
    }
    return {};
}

QString openDialogStart(const QString& programDir, const QStringList& dataDirs) {
    if (holdsLevelFiles(programDir)) {
        return programDir;
    }
    const QString pack = installedLevelDir(dataDirs);
    return pack.isEmpty() ? programDir : pack;
}

QString saveDialogStart(const QString& programDir) {
    if (QFileInfo(programDir).isWritable()) {
        return programDir;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QLatin1Char('/') + QLatin1String(DataFolder) + QLatin1Char('/') +
           QLatin1String(LevelFolder);
}

} // namespace tumblo
