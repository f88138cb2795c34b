#include "tests/support/qt_app.h"

#include <QApplication>

#include <cstdlib>

namespace tumblo::test {

void ensureApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static int argc = 1;
    static char name[] = "tumblo-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own statics may already be gone.
    [[maybe_unused]] static QApplication* const app = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace tumblo::test

// Fontconfig keeps its font patterns for the whole run on purpose; the leak
// checker is told so when the tests run under it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
