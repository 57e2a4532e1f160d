/*
 * Passes a path's bytes on unchanged once they prove to be UTF-8, and refuses them otherwise.
 */
#include "path_text.hpp"

#include "platform/utf8.hpp"

namespace shell {

platform::FileResult<std::string> utf8_path_text(const std::filesystem::path& path) {
    if (!platform::is_utf8(path.native())) {
        return tl::unexpected(platform::FileError::other("path contains invalid UTF-8 characters"));
    }
    return path.native();
}

}  // namespace shell
