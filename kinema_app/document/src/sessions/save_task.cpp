/*
 * Does the work of a save on a job that owns its own copy of the document, so it can run in the
 * background while editing goes on. Asset paths are made relative first, then the package contents
 * are built, the thumbnail is added and the file is written.
 */
#include "document/sessions/save_task.hpp"

#include <algorithm>
#include <utility>

#include "document/package_writer.hpp"
#include "export/png_encode.hpp"

namespace document {

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kThumbnailWidth = 480;

// The part of `path` below `folder`, when it lies inside it by components.
std::optional<fs::path> below(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (const fs::path& part : folder) {
        if (p == path.end() || *p != part) return std::nullopt;
        ++p;
    }
    if (p == path.end()) return std::nullopt;
    fs::path rest;
    for (; p != path.end(); ++p) rest /= *p;
    return rest;
}

std::optional<Bytes> thumbnail_png(const std::optional<ViewerPicture>& frame) {
    if (!frame) return std::nullopt;
    const auto pixels = thumbnail_pixels(*frame);
    if (!pixels) return std::nullopt;
    auto png = exports::encode_png_rgba8(pixels->width, pixels->height, pixels->rgba);
    if (!png) return std::nullopt;
    return std::move(*png);
}

}  // namespace

void make_paths_relative(model::Project& project, const fs::path& folder) {
    for (model::Asset& asset : project.assets) {
        // An asset without a path has nothing to rewrite.
        if (!asset.path) continue;
        std::string& path = *asset.path;
        if (!folder.empty()) {
            const auto inside = below(fs::path(path), folder);
            // A file outside the folder keeps its stored path unchanged.
            if (!inside) continue;
            path = inside->native();
        }
        std::replace(path.begin(), path.end(), '\\', '/');
    }
}

std::optional<ThumbnailPixels> thumbnail_pixels(const ViewerPicture& frame) {
    const std::uint64_t w = frame.width;
    const std::uint64_t h = frame.height;
    if (w == 0 || h == 0 || !frame.pixels || frame.pixels->size() < w * h * 4) return std::nullopt;
    // Rounds up so the width never exceeds the limit: 1920 gives step 4 and 480 pixels, 1000 gives
    // step 3 and 333.
    const std::uint64_t step = (w + kThumbnailWidth - 1) / kThumbnailWidth;
    // A picture lower than one step would get a height of 0. The width needs no such test, as the
    // step is never larger than it.
    if (h < step) return std::nullopt;
    ThumbnailPixels thumbnail;
    thumbnail.width = static_cast<std::uint32_t>(w / step);
    thumbnail.height = static_cast<std::uint32_t>(h / step);
    thumbnail.rgba.resize(std::size_t{thumbnail.width} * thumbnail.height * 4);
    const std::uint8_t* source = frame.pixels->data();
    std::uint8_t* out = thumbnail.rgba.data();
    for (std::uint64_t y = 0; y < thumbnail.height; ++y) {
        const std::uint8_t* row = source + (y * step * w) * 4;
        for (std::uint64_t x = 0; x < thumbnail.width; ++x, out += 4) {
            // Takes the top left pixel of each block without averaging, and swaps blue and red for
            // the encoder.
            const std::uint8_t* bgra = row + x * step * 4;
            out[0] = bgra[2];
            out[1] = bgra[1];
            out[2] = bgra[0];
            out[3] = bgra[3];
        }
    }
    return thumbnail;
}

tl::expected<void, std::string> save_project_task(SaveJob job) {
    make_paths_relative(job.document.loaded.project, job.target.parent_path());
    auto contents = document_contents(job.document);
    if (!contents) return tl::unexpected(std::move(contents.error()));
    // A missing frame or a failed encode leaves the thumbnail empty and does not fail the save.
    contents->thumbnail = thumbnail_png(job.frame);
    auto written = write_project(job.target, *contents, job.keep_backup);
    if (!written) return tl::unexpected(written.error().display());
    return {};
}

}  // namespace document
