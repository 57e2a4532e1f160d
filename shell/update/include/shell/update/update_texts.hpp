#pragma once
// The update prompt's answer; its other texts are in the core text table.

#include <string_view>

namespace shell::update::texts {

inline constexpr std::string_view kOk = "OK";

}  // namespace shell::update::texts
