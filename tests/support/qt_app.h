#pragma once

namespace tumblo::test {

// One QApplication for the whole test program, on Qt's offscreen platform
// and SDL's dummy sound driver unless the caller chose others. Closing the
// last window does not end it.
void ensureApplication();

} // namespace tumblo::test
