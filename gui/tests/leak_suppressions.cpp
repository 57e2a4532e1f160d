// Leaks inside the system libraries under Qt's text, which LeakSanitizer should not
// report: fontconfig keeps part of its parsed configuration unreachable (once per process).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
