#pragma once
// The temporaries of a file the shell writes, still lying beside it: "<target>.tmp" and
// anything after that name. A finished or failed write leaves none.

#include <filesystem>
#include <string>
#include <vector>

namespace shell::testing {

inline std::vector<std::string> temporaries_of(const std::filesystem::path& target) {
    std::vector<std::string> found;
    const std::string start = target.filename().string() + ".tmp";
    std::error_code failed;
    for (const auto& item : std::filesystem::directory_iterator(target.parent_path(), failed)) {
        if (item.path().filename().string().starts_with(start)) found.push_back(item.path().filename().string());
    }
    return found;
}

}  // namespace shell::testing
