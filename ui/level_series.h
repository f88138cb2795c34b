#pragma once

#include <QString>

namespace tumblo {

// What the open dialog offers after the level in `solved` was won: the
// next level in playing order. That is the next level file (by name) in its
// folder, or after the last level of a series of the level pack `pack` the
// first level of the next series: of the next folder of the pack that holds
// level files. After the last series, the pack's folder is offered with no
// file named; after the last level of any other folder, that folder.
QString levelAfter(const QString& solved, const QString& pack);

} // namespace tumblo
