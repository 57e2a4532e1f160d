#pragma once
// Paths compared by their components: repeated separators, "." parts and a trailing
// separator make no difference; the root, a leading "." of a relative path and letter
// case do. Components are compared byte for byte.

#include <string>
#include <string_view>

namespace shell {

bool same_components(std::string_view a, std::string_view b);

// One spelling per class of equal paths, for keys and hashes: "/" or "./" for the start,
// then the components joined by "/".
std::string component_key(std::string_view path);

}  // namespace shell
