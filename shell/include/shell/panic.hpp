#pragma once
// The program's fatal path for an internal error the code cannot handle: the panic hook runs
// on the panicking thread with the place and the message, then the process aborts.

#include <source_location>
#include <string_view>

namespace shell {

[[noreturn]] void panic(std::string_view message, std::source_location where = std::source_location::current());

}  // namespace shell
