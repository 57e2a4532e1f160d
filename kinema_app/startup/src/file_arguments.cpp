/*
 * Each call resumes at the cursor and returns the next regular file.
 */
#include "startup/file_arguments.hpp"

#include <filesystem>
#include <system_error>

namespace startup {

std::optional<std::string> FileArguments::file_arguments() {
    while (cursor_ < arguments_.size()) {
        // The cursor moves on first, so a moved-out string is not visited again.
        std::string& argument = arguments_[cursor_++];
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(argument, error);
        if (!error && std::filesystem::is_regular_file(status)) return std::move(argument);
    }
    return std::nullopt;
}

}  // namespace startup
