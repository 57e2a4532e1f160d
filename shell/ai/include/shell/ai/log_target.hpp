#pragma once
// Where AI Connect's log lines go: the session and its calls, and the Settings page's setup.

#include <string_view>

namespace shell::ai {

inline constexpr std::string_view kLogTarget = "shell::ai";
inline constexpr std::string_view kPageLogTarget = "shell::ai::page";

}  // namespace shell::ai
