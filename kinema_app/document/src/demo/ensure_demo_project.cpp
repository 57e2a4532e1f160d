#include "document/demo/ensure_demo_project.hpp"

#include <fmt/format.h>

#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "document/demo/demo_project.hpp"
#include "document/package_reader.hpp"
#include "document/package_writer.hpp"
#include "platform/file_error.hpp"
#include "platform/private_folder.hpp"
#include "row_text.hpp"

namespace document {

namespace fs = std::filesystem;

namespace {

// Names tried before giving up: the plain one, then " 2" to " 100".
constexpr int kMostNames = 100;

fs::path package_name(int n) {
    if (n == 1) return fmt::format("{}.bkinema", row_text(model::UiRow::DemoFileName));
    return fmt::format("{} {}.bkinema", row_text(model::UiRow::DemoFileName), n);
}

std::string system_text(const std::error_code& error, const fs::path& path) {
    return platform::FileError::system_error(error.value()).with_path(path).display();
}

tl::expected<fs::path, std::string> write_demo(const fs::path& folder, const fs::path& path) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return tl::unexpected(system_text(error, folder));
    auto contents = contents_to_save(model::LoadedProject{.project = demo_project()}, PackageContents{});
    if (!contents) return tl::unexpected(contents.error().display());
    if (auto written = write_project(path, *contents, false); !written)
        return tl::unexpected(written.error().display());
    return path;
}

}  // namespace

tl::expected<fs::path, std::string> demo_folder(const std::optional<fs::path>& data_folder) {
    if (data_folder) return *data_folder / "Demo" / row_text(model::UiRow::DemoFileName);
    // Made on the first call that succeeds and kept when the process ends: a document saved
    // there must not vanish with it.
    static std::mutex guard;
    static std::optional<fs::path> made;
    std::lock_guard lock(guard);
    if (!made) {
        auto folder = platform::PrivateFolder::create("demo");
        if (!folder) return tl::unexpected(folder.error().display());
        made = std::move(*folder).keep();
    }
    return *made;
}

tl::expected<fs::path, std::string> ensure_demo_project(const fs::path& folder) {
    for (int n = 1; n <= kMostNames; ++n) {
        const fs::path path = folder / package_name(n);
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        // A file made at this name between this look and the write would be replaced; the
        // window is the time it takes to build and write the demo.
        if (status.type() == fs::file_type::not_found) return write_demo(folder, path);
        if (error) return tl::unexpected(system_text(error, path));
        // Anything else there may be the user's own work: never written over.
        if (fs::is_regular_file(path, error) && read_project(path)) return path;
    }
    return tl::unexpected(
        fmt::format("no free name for the demo project in {}: {} names are taken", folder.string(), kMostNames));
}

}  // namespace document
