#pragma once
// Names listed in one toast or question.

#include <span>
#include <string>

namespace editor::commands {

// The names in order, separated by ", ".
std::string joined_names(std::span<const std::string> names);

}  // namespace editor::commands
