#pragma once
// Paths compared by their components: repeated separators, "." parts and a trailing
// separator make no difference; the root, a leading "." of a relative path and letter
// case do. Components are compared byte for byte.

#include <string_view>

namespace shell {

bool same_components(std::string_view a, std::string_view b);

}  // namespace shell
