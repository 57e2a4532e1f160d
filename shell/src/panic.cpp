#include "shell/panic.hpp"

#include <cstdio>
#include <cstdlib>

#include "shell/crash_note.hpp"

namespace shell {

void panic(std::string_view message, PanicLocation where) {
    // Once the crash note hook is installed it stands in for the default report.
    if (!crash_note_hook(message, where)) {
        std::fprintf(stderr, "panicked at %.*s:%u:%u:\n%.*s\n", int(where.file.size()), where.file.data(),
                     unsigned(where.line), unsigned(where.column), int(message.size()), message.data());
    }
    std::abort();
}

}  // namespace shell
