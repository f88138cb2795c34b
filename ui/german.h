#pragma once

namespace tumblo {

// Qt's own German texts (file dialog, standard buttons) from the system's Qt
// translations, and German number and date formats.
void installGermanTranslation();

} // namespace tumblo
