/*
 * Makes a uniquely named directory under the temporary folder and deletes the whole tree when its
 * owner is destroyed.
 */
#include "private_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "platform/temporary_folder.hpp"

namespace media {

tl::expected<PrivateFolder, MediaError> PrivateFolder::create(std::string_view name) {
    const std::filesystem::path base = platform::temporary_folder();
    std::string pattern = (base / fmt::format("{}-XXXXXX", name)).string();
    if (!::mkdtemp(pattern.data())) {
        // Read errno before the formatting below can overwrite it.
        const std::string reason = std::generic_category().message(errno);
        return tl::unexpected(
            MediaError::of(MediaError::Kind::Io, fmt::format("no folder could be made in {}: {}", base.string(), reason)));
    }
    return PrivateFolder(std::move(pattern));
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    // A moved-from object has an empty path, so the folder is deleted once, by its last owner.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace media
