#pragma once

namespace tumblo {

// ALSA prints its own complaints to stderr (for example when there is no
// sound card). This turns them off for the whole process without linking
// ALSA: when the library is not there, there is nothing to silence.
void silenceAlsaErrors();

} // namespace tumblo
