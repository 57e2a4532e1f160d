// Linked into the test programs that open a GPU device. The graphics driver (Mesa's
// llvmpipe) and the WebGPU library keep allocations to the end of the process, which the
// leak checker of sanitized builds would report; only theirs are left out. The same
// programs draw text, and fontconfig keeps part of its parsed configuration unreachable
// (once per process).

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libwebgpu_wrapper.so\n"
           "leak:libfontconfig.so\n";
}
