#pragma once

#include <string_view>

namespace shell::update {

// The target under which the update check logs.
inline constexpr std::string_view kLogTarget = "shell::update";

}  // namespace shell::update
