// A leak inside the system's font configuration library, which LeakSanitizer should not
// report here: fontconfig keeps part of its parsed configuration unreachable (once per
// process, when the text tests load the system fonts).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
