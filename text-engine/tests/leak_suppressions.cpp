// Leaks inside the system libraries the engine uses, which LeakSanitizer should not report
// here: fontconfig keeps part of its parsed configuration unreachable, and libhyphen loses a
// few pattern strings when it parses a pattern file (the tests compare with its parse).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libhyphen.so\n";
}
