/*
 * Works out where the game looks for its data files, where the player's own levels are kept and
 * where the file dialogs start. A program folder that holds the tile sheet counts as running
 * beside its data: the data list is then a single empty entry, meaning the working folder, and the
 * dialogs start in the program folder. Otherwise data comes from the install path relative to the
 * program and from the shared XDG data folders. The tile sheet is looked for in the player's own
 * data folder before those. The player's levels live in a folder in the documents or the home
 * folder.
 */
#include "ui/data_files.h"

#include "ui/tile_sheet.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace tumblo {

namespace {

constexpr const char* DataFolder = "tumblo";
constexpr const char* LevelFolder = "levels";
constexpr const char* PlayerLevelFolder = "Tumblo-Level";

// An empty folder means the working folder, so the plain name is kept: "levels", not "/levels".
QString inFolder(const QString& dir, const QString& name) {
    return dir.isEmpty() ? name : dir + QLatin1Char('/') + name;
}

QString levelFolderIn(const QString& parent) {
    return QDir(parent).filePath(QLatin1String(PlayerLevelFolder));
}

QString documentsDir() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Empty when the system has no documents folder or it does not exist.
    return QFileInfo(documents).isDir() ? documents : QString();
}

bool holdsLevels(const QString& dir) {
    // True as soon as one .rlv file lies directly in `dir`; subfolders are not searched.
    return QDirIterator(dir, {QStringLiteral("*.rlv")}, QDir::Files).hasNext();
}

} // namespace

QStringList installedDataDirs(const QString& programDir) {
    // The build system knows how bin and share lie to each other in the
    // prefix ("../share/tumblo" in the usual layout).
    QStringList dirs{QDir::cleanPath(programDir + QStringLiteral(TUMBLO_DATA_FROM_BIN))};
    // Each shared folder gets "tumblo" added below it.
    QStringList xdg = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The first is the player's own (XDG_DATA_HOME), which holds no sounds.
    xdg.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    for (const QString& shared : xdg) {
        const QString dir = QDir::cleanPath(shared + QLatin1Char('/') + QLatin1String(DataFolder));
        // The install path stays first, and a shared folder that resolves to the same path is not
        // listed twice.
        if (!dirs.contains(dir)) {
            dirs << dir;
        }
    }
    return dirs;
}

QString playerDataDir() {
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QLatin1Char('/') + QLatin1String(DataFolder));
}

QStringList gameDataDirs(const QString& programDir) {
    // A single empty entry: data is read from the working folder only.
    return runsBesideItsData(programDir) ? QStringList{QString()} : installedDataDirs(programDir);
}

QStringList tileSheetDirs(const QString& programDir) {
    if (runsBesideItsData(programDir)) {
        return {QString()};
    }
    // The player's own folder comes first, so a tile sheet placed there is found before the
    // installed one.
    return QStringList{playerDataDir()} + installedDataDirs(programDir);
}

std::optional<QString> locateDataFile(const QString& name, const QStringList& dirs) {
    // The first folder in which the file exists wins; with none, nothing is returned.
    for (const QString& dir : dirs) {
        const QString path = inFolder(dir, name);
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

QString folderList(const QStringList& dirs) {
    QStringList names;
    for (const QString& dir : dirs) {
        // The empty entry is shown as the working folder together with its path.
        names << (dir.isEmpty() ? QStringLiteral("der Arbeitsordner (%1)").arg(QDir::currentPath())
                                : dir);
    }
    return names.join(QLatin1Char('\n'));
}

QString installedLevelDir(const QStringList& dataDirs) {
    for (const QString& dir : dataDirs) {
        const QString levels = inFolder(dir, QLatin1String(LevelFolder));
        if (QFileInfo(levels).isDir()) {
            // A levels folder found through the empty entry is relative to the working folder and
            // is made absolute here.
            return dir.isEmpty() ? QDir::current().absoluteFilePath(levels) : levels;
        }
    }
    return {};
}

bool runsBesideItsData(const QString& programDir) {
    // isFile, so a folder with the tile sheet's name does not count.
    return QFileInfo(QDir(programDir).filePath(QLatin1String(TileSheetFile))).isFile();
}

QString playerLevelDir() {
    const QString inHome = levelFolderIn(QDir::homePath());
    const QString documents = documentsDir();
    // Without a documents folder the levels go into the home folder, whether or not that folder
    // exists yet.
    if (documents.isEmpty()) {
        return inHome;
    }
    const QString inDocuments = levelFolderIn(documents);
    // Levels already kept in the home folder stay where the player put them.
    if (QFileInfo(inHome).isDir() && !QFileInfo(inDocuments).isDir()) {
        return inHome;
    }
    // When neither folder exists, or both do, the documents folder is used.
    return inDocuments;
}

QString otherPlayerLevelDir() {
    const QString documents = documentsDir();
    if (documents.isEmpty()) {
        return {};
    }
    const QString inUse = playerLevelDir();
    const QString inHome = levelFolderIn(QDir::homePath());
    // The folder not in use is returned only if it differs from the one in use and holds at least
    // one level; otherwise the result is empty.
    const QString other = inUse == inHome ? levelFolderIn(documents) : inHome;
    return other != inUse && holdsLevels(other) ? other : QString();
}

void removeEmptyPlayerLevelDirs() {
    // rmdir takes nothing but an empty folder.
    QDir().rmdir(levelFolderIn(QDir::homePath()));
    if (const QString documents = documentsDir(); !documents.isEmpty()) {
        // The documents folder is tried only when it exists.
        QDir().rmdir(levelFolderIn(documents));
    }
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
    // The player's folder when it exists, otherwise the home folder.
    return QFileInfo(own).isDir() ? own : QDir::homePath();
}

QString saveDialogStart(const QString& programDir) {
    // The program folder is used only when it can be written to; otherwise the dialog starts in
    // the player's level folder, which may not exist yet.
    if (runsBesideItsData(programDir) && QFileInfo(programDir).isWritable()) {
        return programDir;
    }
    return playerLevelDir();
}

} // namespace tumblo
