#pragma once
// The kinds of file the editor opens, as the application shell asks for them: the
// project document and the pictures, movies, sounds, layered images and Lottie files it
// takes in. The test looks at the extension only.

#include <string>
#include <string_view>
#include <vector>

namespace model {

// The 29 extensions, lower case and without the dot, always in the same order.
std::vector<std::string> openable_extensions();

// True when the last component of `path` (bytes, not necessarily UTF-8) has an
// openable extension, ignoring ASCII case. Repeated separators and "." components are
// ignored; a name without a dot, or whose only dot is its first character, has no
// extension.
bool accepts_path(std::string_view path);

}  // namespace model
