#pragma once
// The body of a save, run off the main thread on an owned copy of the document: linked
// file paths made relative to the package's folder, the contents, a thumbnail of the
// viewer frame, and the package written.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/sessions/document_host.hpp"
#include "document/sessions/session_document.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace document {

struct SaveJob {
    SessionDocument document;
    std::filesystem::path target;
    std::optional<ViewerPicture> frame;  // for the thumbnail
    bool keep_backup = false;
};

// Writes the package; the failure's text otherwise. The package's thumbnail is made from
// the frame, and there is none when no frame fits.
[[nodiscard]] tl::expected<void, std::string> save_project_task(SaveJob job);

// Every asset path that lies inside `folder` (by components) becomes the part below it,
// with "/" for every backslash; with an empty folder every path lies inside. Other paths
// stay as they are.
void make_paths_relative(model::Project& project, const std::filesystem::path& folder);

// An RGBA picture, rows top to bottom.
struct ThumbnailPixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

// The frame scaled down by a whole step, ceil(width / 480), taking the top-left pixel of
// each step × step block; none for an empty frame, one with too few bytes or one smaller
// than a step.
std::optional<ThumbnailPixels> thumbnail_pixels(const ViewerPicture& frame);

}  // namespace document
