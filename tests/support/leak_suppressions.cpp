// Fontconfig keeps its font patterns for the whole run on purpose, and SDL
// keeps each thread's last error text for good in threads it did not start
// (the tests open sounds in such a thread to bound their time); the leak
// checker is told so when the tests run under it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libSDL2-2.0.so\n";
}
