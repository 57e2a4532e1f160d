#include "shell/app_content.hpp"

#include <algorithm>
#include <string_view>

#include "platform/ascii.hpp"
#include "platform/utf8.hpp"

namespace shell {

namespace {

// The last component that is neither empty nor "."; empty when there is none.
std::string_view last_component(std::string_view path) {
    for (;;) {
        const std::size_t cut = path.rfind('/');
        const std::string_view part = cut == std::string_view::npos ? path : path.substr(cut + 1);
        if (!part.empty() && part != ".") return part;
        if (cut == std::string_view::npos) return {};
        path = path.substr(0, cut);
    }
}

}  // namespace

bool AppContent::can_open(const std::filesystem::path& path) const {
    const std::string_view name = last_component(path.native());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    const std::string_view extension = name.substr(dot + 1);
    if (extension.empty() || !platform::is_utf8(extension)) return false;
    const std::vector<std::string> known = file_extensions();
    return std::any_of(known.begin(), known.end(), [&](const std::string& candidate) {
        return platform::equal_ignoring_ascii_case(candidate, extension);
    });
}

}  // namespace shell
