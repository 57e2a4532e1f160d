#pragma once
// The name at the end of a path and the extension of a name, on "/"-separated paths.

#include <string_view>

namespace platform {

// The last component that is neither empty nor "."; empty when there is none.
std::string_view last_component(std::string_view path);

// What follows the name's last "." when that dot is not its first character; empty without
// one.
std::string_view name_extension(std::string_view name);

}  // namespace platform
