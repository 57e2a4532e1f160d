#include "shell/panic.hpp"

#include <cstdio>
#include <cstdlib>

namespace shell {

void panic(std::string_view message, std::source_location where) {
    std::fprintf(stderr, "panicked at %s:%u:%u:\n%.*s\n", where.file_name(), unsigned(where.line()),
                 unsigned(where.column()), int(message.size()), message.data());
    std::abort();
}

}  // namespace shell
