#pragma once
// A folder only this process's user can enter (mode 0700, a name no one can guess or claim
// first), removed with everything in it when the object goes, however the work in it
// ended. For files a library insists on opening by name, and for tests that need a folder
// of their own.

#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/file_error.hpp"
#include "platform/temporary_folder.hpp"

namespace platform {

class PrivateFolder {
public:
    // A new folder in `parent`, named `name`, a dash and six random characters.
    [[nodiscard]] static FileResult<PrivateFolder> create(std::string_view name,
                                                          const std::filesystem::path& parent = temporary_folder());
    PrivateFolder(PrivateFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    PrivateFolder& operator=(PrivateFolder&&) = delete;
    ~PrivateFolder();

    const std::filesystem::path& path() const { return path_; }
    // Gives the folder up: it stays on disk after this object is gone.
    std::filesystem::path keep() && { return std::exchange(path_, {}); }
    // The path of `name` inside the folder.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    explicit PrivateFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

}  // namespace platform
