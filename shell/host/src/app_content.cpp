/*
 * Decides from the path's text alone, through its last component, whether the content lists its
 * extension.
 */
#include "shell/app_content.hpp"

#include <algorithm>
#include <string_view>

#include "platform/ascii.hpp"
#include "platform/file_name.hpp"
#include "platform/utf8.hpp"

namespace shell {

bool AppContent::can_open(const std::filesystem::path& path) const {
    const std::string_view extension = platform::name_extension(platform::last_component(path.native()));
    // The UTF-8 check comes before the list: "a.b\xe9" is refused even when the list holds those
    // same bytes.
    if (extension.empty() || !platform::is_utf8(extension)) return false;
    const std::vector<std::string> known = file_extensions();
    return std::any_of(known.begin(), known.end(), [&](const std::string& candidate) {
        return platform::equal_ignoring_ascii_case(candidate, extension);
    });
}

}  // namespace shell
