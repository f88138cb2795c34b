#pragma once

#include <QString>

#include <optional>

namespace tumblo {

// After the last level of a series the next level is the first of the next
// series, in the next folder: the folder the open dialog then shows, when
// `lastFile` is the last level file (by name) of its folder. That is the
// next sibling folder that holds level files, or, after the last series,
// the folder of the series themselves. Nothing when `lastFile` has a level
// after it in its own folder.
std::optional<QString> folderAfterSeries(const QString& lastFile);

} // namespace tumblo
