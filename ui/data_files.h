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

// Where the open dialog starts: the program's folder when level files lie
// there (the player's own, kept beside the game), else the installed level
// pack, else the program's folder after all.
QString openDialogStart(const QString& programDir, const QStringList& dataDirs);

// Where the save dialog starts: the program's folder when the player may
// write there, else the levels folder in the player's own data folder
// (which the caller creates before the dialog is shown).
QString saveDialogStart(const QString& programDir);

} // namespace tumblo
