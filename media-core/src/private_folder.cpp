#include "private_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace media {

tl::expected<PrivateFolder, MediaError> PrivateFolder::create() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return tl::unexpected(MediaError::io(error));
    std::string pattern = (base / "kinema-passes-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return tl::unexpected(MediaError::io({errno, std::generic_category()}));
    return PrivateFolder(std::move(pattern));
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace media
