#include "shell/ai/temporary_place.hpp"

#include <algorithm>
#include <system_error>

namespace shell::ai {
namespace {

// Whether `path` is `folder` or lies below it, compared name by name.
bool lies_under(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto folder_end = std::find_if(folder.begin(), folder.end(), [](const auto& part) { return part.empty(); });
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder_end; ++f, ++p) {
        if (p == path.end() || *p != *f) return false;
    }
    return true;
}

// Links resolved as far as the path exists; the path itself when that fails.
std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code ec;
    auto real = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : real;
}

}  // namespace

bool is_temporary_place(const std::filesystem::path& command, const std::filesystem::path& temporary) {
    if (command.string().find("/AppTranslocation/") != std::string::npos) return true;
    if (lies_under(command, "/Volumes")) return true;
    if (lies_under(command, temporary)) return true;
    return lies_under(resolved(command), resolved(temporary));
}

}  // namespace shell::ai
