#pragma once
// The log targets of start-up.

#include <string_view>

namespace startup {

// What the program's entry and its hand-over of files log.
inline constexpr std::string_view kStartupLog = "kinema_app::startup";
// The application's run step.
inline constexpr std::string_view kRunLog = "shell::run";

}  // namespace startup
