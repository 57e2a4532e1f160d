#include "platform/temporary_folder.hpp"

#include <system_error>

namespace platform {

std::filesystem::path temporary_folder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error || !folder.is_absolute()) return "/tmp";
    return folder;
}

}  // namespace platform
