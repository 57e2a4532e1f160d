#pragma once
// The program's fatal path for an internal error the code cannot handle: the panic hook runs
// on the panicking thread with the place and the message, then the process aborts.

#include <cstdint>
#include <string_view>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace shell {

// Where a panic was raised: a source file with line and column; for an uncaught exception
// its type with line and column 0; for a fatal signal the module holding the faulting code
// with the offset in its file and column 0.
struct PanicLocation {
    std::string_view file;
    std::uint32_t line = 0;
    std::uint32_t column = 0;

    // The place of the call that takes this as a default argument. Where the standard
    // library has no source_location (clang 14 on libstdc++ 12), the compiler's built-ins.
#if defined(__cpp_lib_source_location)
    static constexpr PanicLocation here(std::source_location at = std::source_location::current()) {
        return {at.file_name(), at.line(), at.column()};
    }
#else
    static constexpr PanicLocation here(const char* file = __builtin_FILE(), std::uint32_t line = __builtin_LINE(),
                                        std::uint32_t column = __builtin_COLUMN()) {
        return {file, line, column};
    }
#endif
};

[[noreturn]] void panic(std::string_view message, PanicLocation where = PanicLocation::here());

}  // namespace shell
