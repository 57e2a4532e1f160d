#pragma once
// The platform word of user agents and of the manifest entry this build installs.

#include <string_view>

namespace shell::update {

inline constexpr std::string_view kPlatformWord = "linux";

}  // namespace shell::update
