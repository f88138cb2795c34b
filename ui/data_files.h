#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tumblo {

// Where the game finds the files it was given: the tile sheets, the sounds
// and the level pack. An installed game takes them only from its own data
// folders, never from the folder it was started in, where anyone may have
// left a picture or a sound of that name. A copy of the game kept in a
// folder of its own, with its tile sheet beside the executable, reads them
// from its working folder by their bare names, as the game always did.
// A folder name of a list that is empty stands for the working folder.

// The folders holding installed data, in search order: the one of the
// prefix the program was installed to (share/tumblo beside its bin folder,
// so a copy under any prefix finds its own data), then tumblo/ in each
// folder of XDG_DATA_DIRS.
QStringList installedDataDirs(const QString& programDir);

// The player's own data folder, tumblo/ in XDG_DATA_HOME: a tile sheet there
// takes the place of the installed one.
QString playerDataDir();

// Where the sounds and the level pack are taken from: the working folder for
// a copy beside its data, else the installed data folders.
QStringList gameDataDirs(const QString& programDir);

// Where the tile sheet is taken from: the working folder for a copy beside
// its data, else the player's own data folder, then the installed ones.
QStringList tileSheetDirs(const QString& programDir);

// `name` in the first of `dirs` that has something of that name; nothing
// when none has (then no folder outside `dirs` is tried).
std::optional<QString> locateDataFile(const QString& name, const QStringList& dirs);

// The folders `dirs` as a player reads them, one a line ("der Arbeitsordner"
// for the working folder), for the details of a load error.
QString folderList(const QStringList& dirs);

// The installed level pack: the first levels/ folder of `dataDirs`, or an
// empty text when there is none.
QString installedLevelDir(const QStringList& dataDirs);

// Whether this is a copy of the game kept in a folder of its own, with its
// tile sheet beside the executable. Such a copy keeps the player's levels
// beside itself; an installed game never offers its program folder.
bool runsBesideItsData(const QString& programDir);

// The player's own levels folder: "Tumblo-Level" in the documents folder, or
// in the home folder when there is no documents folder, or when the
// player's levels are already there and not yet in the documents folder.
// It is made when a level is first saved into it.
QString playerLevelDir();

// The player's other levels folder (in the home folder when the one in use
// is in the documents folder, and the other way round) when it holds level
// files: levels saved before the documents folder was made. Empty when
// there is none.
QString otherPlayerLevelDir();

// Takes away the player's levels folders (in the documents folder and in
// the home folder) where they are empty: a dialog makes one to show it and
// takes it away again unless a level was saved into it, so an empty one is
// what a game ended while a dialog showed it left behind. A folder with
// anything in it stays.
void removeEmptyPlayerLevelDirs();

// Where the open dialog starts: a copy beside its data starts in its own
// folder; an installed game in its level pack, else in the player's levels
// folder when it is there, else in the home folder.
QString openDialogStart(const QString& programDir, const QStringList& dataDirs);

// Where the save dialog starts: a copy beside its data starts in its own
// folder when the player may write there; everything else in the player's
// levels folder.
QString saveDialogStart(const QString& programDir);

} // namespace tumblo
