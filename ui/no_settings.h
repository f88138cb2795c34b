#pragma once

namespace tumblo {

// The game keeps no settings and writes nothing but the level files the
// player saves. Qt's file dialogs would note their history, last folder and
// column widths in the user's settings (QtProject.conf) when they go; after
// this call Qt's settings of the user have a place that can never be a
// folder, so nothing is read from or written there.
void keepNoSettings();

} // namespace tumblo
