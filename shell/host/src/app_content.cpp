#include "shell/app_content.hpp"

#include <algorithm>
#include <string_view>

#include "platform/ascii.hpp"
#include "platform/utf8.hpp"

namespace shell {

bool AppContent::can_open(const std::filesystem::path& path) const {
    const std::string name = path.filename().native();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    const std::string_view extension = std::string_view(name).substr(dot + 1);
    if (extension.empty() || !platform::is_utf8(extension)) return false;
    const std::vector<std::string> known = file_extensions();
    return std::any_of(known.begin(), known.end(), [&](const std::string& candidate) {
        return platform::equal_ignoring_ascii_case(candidate, extension);
    });
}

}  // namespace shell
