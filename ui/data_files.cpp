#include "ui/data_files.h"

#include "ui/tile_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tumblo {

namespace {

constexpr const char* DataFolder = "tumblo";
constexpr const char* LevelFolder = "levels";
constexpr const char* PlayerLevelFolder = "Tumblo-Level";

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

bool runsBesideItsData(const QString& programDir) {
    return QFileInfo(QDir(programDir).filePath(QLatin1String(TileSheetFile))).isFile();
}

QString playerLevelDir() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString parent = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QDir(parent).filePath(QLatin1String(PlayerLevelFolder));
}

QString openDialogStart(const QString& programDir, const QStringList& dataDirs) {
    if (runsBesideItsData(programDir)) {
        return programDir;
    }
    const QString pack = installedLevelDir(dataDirs);
    if (!pack.isEmpty()) {
        return pack;
    }
    const QString own = playerLevelDir();
    return QFileInfo(own).isDir() ? own : QDir::homePath();
}

QString saveDialogStart(const QString& programDir) {
    if (runsBesideItsData(programDir) && QFileInfo(programDir).isWritable()) {
        return programDir;
    }
    return playerLevelDir();
}

} // namespace tumblo
