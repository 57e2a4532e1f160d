#pragma once

#include <string_view>

namespace shell::home {

// The target under which the start screen's support pieces log.
inline constexpr std::string_view kLogTarget = "shell::home";
// The target of what the start screen's view logs: failed sample copies among it.
inline constexpr std::string_view kViewLogTarget = "shell::home::view";

}  // namespace shell::home

namespace shell::learn {

// The target under which the guides' demonstrations log.
inline constexpr std::string_view kLogTarget = "shell::learn";

}  // namespace shell::learn
