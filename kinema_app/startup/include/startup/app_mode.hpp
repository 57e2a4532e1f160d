#pragma once
// What the application mode sets up before it knows whether it hands its files to a copy
// already running: the logger with the level from `PELIAN_LOG` (to the standard error stream;
// "app.log" is opened once this start goes on, so a start that hands over never rotates the
// running copy's file), the crash note's hook, and the arguments that name files to open.
// Main thread, before any other thread starts.

#include <string>
#include <vector>

namespace startup {

// The launch paths: the arguments after the program's own path that name regular files,
// in their order.
std::vector<std::string> prepare_app_mode(const std::vector<std::string>& arguments);

}  // namespace startup
