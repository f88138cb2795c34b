#pragma once

#include <QString>
#include <QStringList>

namespace tumblo {

// Where the game finds the files it was given: the tile sheets, the sounds
// and the level pack. The working folder comes first, as it always did; a
// file missing there is taken from the data installed with the program.

// The folders holding installed data, in search order: the one of the
// prefix the program was installed to (share/tumblo beside its bin folder,
// so a copy under any prefix finds its own data), then tumblo/ in each XDG
// data folder.
QStringList installedDataDirs(const QString& programDir);

// `name` in the working folder when something of that name is there, else
// the first installed copy; the bare name again when neither has it, so the
// loader reports it missing as it always did.
QString locateDataFile(const QString& name, const QStringList& dataDirs);

// The installed level pack: the first levels/ folder of `dataDirs`, or an
// empty text when there is none.
QString installedLevelDir(const QStringList& dataDirs);

// Whether this is a copy of the game kept in a folder of its own, with its
// tile sheet beside the executable. Such a copy keeps the player's levels
// beside itself; an installed game never offers its program folder.
bool runsBesideItsData(const QString& programDir);

// The player's own levels folder: "Tumblo-Level" in the documents folder,
// or in the home folder when there is no documents folder. It is made only
// when a level is first saved.
QString playerLevelDir();

// Where the open dialog starts: a copy beside its data starts in its own
// folder; an installed game in its level pack, else in the player's levels
// folder when it is there, else in the home folder.
QString openDialogStart(const QString& programDir, const QStringList& dataDirs);

// Where the save dialog starts: a copy beside its data starts in its own
// folder when the player may write there; everything else in the player's
// levels folder (which the caller creates before the dialog is shown).
QString saveDialogStart(const QString& programDir);

} // namespace tumblo
