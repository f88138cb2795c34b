// Fontconfig keeps its font patterns for the whole run on purpose; the leak
// checker is told so when the tests run under it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
