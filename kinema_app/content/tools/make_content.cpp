// Makes the built-in content files from their source projects, by hand, never at build or
// test time:
//
//   make_content <the content folder>
//
// For each sample in samples/<id>/document.json it writes built/<id>.bkinema (the package,
// with a thumbnail drawn from the project) and built/<id>.jpg (its card picture); for each
// guide scene in guides/<id>.json it writes built/guide-<id>.jpg. Every picture is a frame
// of its project drawn by the program's own CPU renderer.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/package_stamp.hpp"
#include "document/open_error.hpp"
#include "document/package_reader.hpp"
#include "document/package_writer.hpp"
#include "export/png_encode.hpp"
#include "jpeg_file.hpp"
#include "model/edit_access.hpp"
#include "model/read/project_reader.hpp"
#include "model/scene/frame_conversion.hpp"
#include "platform/atomic_file.hpp"
#include "platform/json.hpp"
#include "render/render_session.hpp"

namespace {

namespace fs = std::filesystem;
using Rgba = std::vector<std::uint8_t>;
template <class T>
using Made = tl::expected<T, std::string>;

constexpr int kJpegQuality = 88;
constexpr std::uint32_t kThumbnailWidth = 480;
constexpr std::uint32_t kCardHeight = 400;

struct Scene {
    std::string_view id;
    double time;  // the frame that stands for the project
};

// The portrait sample is the one whose composition is taller than wide.
constexpr Scene kSamples[] = {{"lower_third", 3.2}, {"title", 4.2}, {"logo", 3.0},
                              {"social", 5.0},      {"chart", 5.5}, {"countdown", 1.5}};
constexpr Scene kGuides[] = {{"keyframes", 1.2}, {"presets", 1.5}, {"text", 1.0},   {"text-animators", 1.2},
                             {"shapes", 1.4},    {"easing", 1.0},  {"timing", 1.0}, {"expressions", 1.0}};

Made<std::string> read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return tl::unexpected("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Made<void> store(const fs::path& path, std::span<const std::uint8_t> bytes) {
    if (auto stored = platform::store_file_atomically(path, bytes); !stored) {
        return tl::unexpected(path.string() + ": " + stored.error().display());
    }
    return {};
}

// The project of a document's text, with the reader's own message on a failure.
Made<std::shared_ptr<const model::Project>> read_scene(const std::string& text) {
    auto loaded = model::read_project_text(text, model::PackageManifest{}, model::ChunkTable{});
    if (!loaded) return tl::unexpected(loaded.error().display());
    return std::make_shared<const model::Project>(std::move(loaded->project));
}

// The composition every picture of a project shows: its main one, id 1 when none is named.
Made<const model::Composition*> main_comp(const model::Project& project) {
    const std::uint64_t id = project.main.value_or(1);
    const std::size_t at = model::position_of(project.comps, id);
    if (at == project.comps.size()) return tl::unexpected("no composition " + std::to_string(id) + " to draw");
    return &project.comps[at];
}

// The composition `comp` at `time`, fitted into width × height (aspect kept, centred), as
// 8-bit straight RGBA.
Made<Rgba> draw(std::shared_ptr<const model::Project> project, const model::Composition& comp, double time,
                std::uint32_t width, std::uint32_t height) {
    render::RenderSession session =
        render::open_render_session(std::move(project), comp.id, std::nullopt, width, height, {});
    auto frame = render::render_offscreen_frame(session, time);
    if (!frame) return tl::unexpected(std::move(frame.error()));
    return model::scene::frame_to_rgba8(*frame);
}

// The middle `width` columns of a picture `full` columns wide.
Rgba middle_columns(const Rgba& picture, std::uint32_t full, std::uint32_t width) {
    const std::size_t rows = picture.size() / (std::size_t(full) * 4);
    const std::size_t left = (full - width) / 2;
    Rgba out;
    out.reserve(rows * width * 4);
    for (std::size_t y = 0; y < rows; ++y) {
        const auto row = picture.begin() + std::ptrdiff_t((y * full + left) * 4);
        out.insert(out.end(), row, row + std::ptrdiff_t(width) * 4);
    }
    return out;
}

// The card picture of the project: 320 x 400 for an upright composition, else 640 x 400;
// a composition of another aspect is drawn a little wider and its middle kept, so that no
// partly covered column at its sides is kept.
Made<std::pair<std::uint32_t, Rgba>> card_picture(std::shared_ptr<const model::Project> project, double time,
                                                  const model::Composition& comp) {
    const std::uint32_t width = comp.height > comp.width ? kCardHeight * 8 / 10 : kCardHeight * 16 / 10;
    if (std::uint64_t(comp.width) * kCardHeight == std::uint64_t(width) * comp.height) {
        auto rgba = draw(std::move(project), comp, time, width, kCardHeight);
        if (!rgba) return tl::unexpected(rgba.error());
        return std::pair{width, std::move(*rgba)};
    }
    const auto full = std::uint32_t(std::ceil(double(kCardHeight) * comp.width / comp.height)) + 2;
    if (full < width) return tl::unexpected(std::string("the composition is narrower than its card"));
    auto rgba = draw(std::move(project), comp, time, full, kCardHeight);
    if (!rgba) return tl::unexpected(rgba.error());
    return std::pair{width, middle_columns(*rgba, full, width)};
}

Made<void> write_jpeg(const fs::path& path, std::uint32_t width, const Rgba& rgba) {
    const auto height = std::uint32_t(rgba.size() / (std::size_t(width) * 4));
    auto jpeg = content_tool::encode_baseline_jpeg(width, height, rgba, kJpegQuality);
    if (!jpeg) return tl::unexpected(path.string() + ": " + jpeg.error());
    return store(path, *jpeg);
}

Made<void> make_sample(const fs::path& folder, const Scene& scene) {
    const fs::path source = folder / "samples" / scene.id / "document.json";
    auto text = read_text(source);
    if (!text) return tl::unexpected(text.error());
    auto project = read_scene(*text);
    if (!project) return tl::unexpected(source.string() + ": " + project.error());
    auto value = platform::json::parse(*text);
    if (!value) return tl::unexpected(source.string() + ": does not parse");
    auto main = main_comp(**project);
    if (!main) return tl::unexpected(source.string() + ": " + main.error());
    const model::Composition& comp = **main;

    const std::uint32_t thumb_height = comp.width > comp.height ? 270 : 600;
    auto thumbnail = draw(*project, comp, scene.time, kThumbnailWidth, thumb_height);
    if (!thumbnail) return tl::unexpected(thumbnail.error());
    auto png = exports::encode_png_rgba8(kThumbnailWidth, thumb_height, *thumbnail);
    if (!png) return tl::unexpected(png.error().display());

    document::PackageContents contents;
    contents.created = content::kStamp;
    contents.document = std::move(*value);
    contents.thumbnail = std::move(*png);
    const fs::path package = folder / "built" / (std::string(scene.id) + ".bkinema");
    if (auto written = document::write_project_at(package, contents, content::kStamp, content::kStampVersion);
        !written) {
        return tl::unexpected(package.string() + ": " + written.error().display());
    }
    if (auto opened = document::read_project(package); !opened) {
        return tl::unexpected(package.string() + ": " + document::open_error_name(opened.error()));
    }

    auto card = card_picture(*project, scene.time, comp);
    if (!card) return tl::unexpected(card.error());
    return write_jpeg(folder / "built" / (std::string(scene.id) + ".jpg"), card->first, card->second);
}

Made<void> make_guide_picture(const fs::path& folder, const Scene& scene) {
    const fs::path source = folder / "guides" / (std::string(scene.id) + ".json");
    auto text = read_text(source);
    if (!text) return tl::unexpected(text.error());
    auto project = read_scene(*text);
    if (!project) return tl::unexpected(source.string() + ": " + project.error());
    auto main = main_comp(**project);
    if (!main) return tl::unexpected(source.string() + ": " + main.error());
    auto card = card_picture(*project, scene.time, **main);
    if (!card) return tl::unexpected(card.error());
    return write_jpeg(folder / "built" / ("guide-" + std::string(scene.id) + ".jpg"), card->first, card->second);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_content <the content folder>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ignored;
    fs::create_directories(folder / "built", ignored);
    int failures = 0;
    auto report = [&](std::string_view id, const Made<void>& made) {
        if (made) return;
        std::fprintf(stderr, "%.*s: %s\n", int(id.size()), id.data(), made.error().c_str());
        ++failures;
    };
    for (const Scene& scene : kSamples) report(scene.id, make_sample(folder, scene));
    for (const Scene& scene : kGuides) report(scene.id, make_guide_picture(folder, scene));
    return failures == 0 ? 0 : 1;
}
