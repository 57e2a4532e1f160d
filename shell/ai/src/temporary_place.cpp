#include "shell/ai/temporary_place.hpp"

#include <system_error>

#include "platform/path_within.hpp"

namespace shell::ai {
namespace {

// Links resolved as far as the path exists; the path itself when that fails.
std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code ec;
    auto real = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : real;
}

}  // namespace

bool is_temporary_place(const std::filesystem::path& command, const std::filesystem::path& temporary) {
    if (command.string().find("/AppTranslocation/") != std::string::npos) return true;
    if (platform::lies_within(command, "/Volumes")) return true;
    if (platform::lies_within(command, temporary)) return true;
    return platform::lies_within(resolved(command), resolved(temporary));
}

}  // namespace shell::ai
