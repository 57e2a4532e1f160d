/*
 * Creates a uniquely named folder and removes it, with everything in it, when its owner is
 * destroyed.
 */
#include "platform/private_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

FileResult<PrivateFolder> PrivateFolder::create(std::string_view name, const std::filesystem::path& parent) {
    std::string pattern = (parent / (std::string(name) + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so after success `pattern` holds the real path. The
    // parent folder must already exist.
    if (!::mkdtemp(pattern.data())) return tl::make_unexpected(FileError::system_error(errno));
    return PrivateFolder(std::move(pattern));
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
