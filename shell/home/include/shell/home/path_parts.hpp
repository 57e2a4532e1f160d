#pragma once
// A recent file's path taken apart by its components, as paths compare (see
// shell/path_components.hpp): repeated separators, "." parts and a trailing separator make
// no difference.

#include <string>
#include <string_view>

namespace shell::home {

struct PathParts {
    std::string folder;  // the path of the folder holding the file: "/" or "." at the top, "" when none
    std::string folder_name;  // that folder's last component; "" for "/", "." or none
    std::string name;  // the file's name, the last component
};

PathParts path_parts(std::string_view path);

}  // namespace shell::home
