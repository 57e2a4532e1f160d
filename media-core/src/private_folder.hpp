#pragma once
// A folder only this process's user can enter (mode 0700, a name no one can guess or claim
// first), in the system's temporary folder, removed with everything in it when the object
// goes, however the work in it ended. For files a library insists on opening by name.
// A failure names the folder it was to be made in.

#include <filesystem>
#include <string_view>
#include <utility>

#include <tl/expected.hpp>

#include "media-core/media_error.hpp"

namespace media {

class PrivateFolder {
public:
    // `name` and six random characters name the folder.
    static tl::expected<PrivateFolder, MediaError> create(std::string_view name);
    PrivateFolder(PrivateFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    PrivateFolder& operator=(PrivateFolder&&) = delete;
    ~PrivateFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    explicit PrivateFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace media
