#pragma once
// What the application mode sets up before the UI framework starts, in this order: the log
// level from `PELIAN_LOG`, "app.log" in the logs folder (rotated when it grew past 1 MiB;
// none when it cannot be opened, without a word), the logger with that level, the crash
// note's hook, and the arguments that name files to open. Main thread, before any other
// thread starts.

#include <string>
#include <vector>

namespace startup {

// The launch paths: the arguments after the program's own path that name regular files,
// in their order.
std::vector<std::string> prepare_app_mode(const std::vector<std::string>& arguments);

}  // namespace startup
