/*
 * Renders one composition at a given time and stores the picture as a PNG at the composition's own
 * size. The steps run in a chain of look up, render, encode and store, and the first that fails
 * ends it with its message as the error.
 */
#include "document/snapshot.hpp"

#include <algorithm>
#include <utility>

#include "export/png_encode.hpp"
#include "model/scene/frame_conversion.hpp"
#include "platform/atomic_file.hpp"
#include "render/render_session.hpp"
#include "row_text.hpp"

namespace document {

tl::expected<void, std::string> write_snapshot_png(std::shared_ptr<const model::Project> project,
                                                   std::uint64_t composition, double time,
                                                   std::optional<std::filesystem::path> folder,
                                                   const std::filesystem::path& output,
                                                   render::RenderServices services) {
    // A null project and an unknown composition id give the same message.
    if (!project) return tl::unexpected(row_text(model::UiRow::CompositionGone));
    const auto& comps = project->comps;
    const auto comp = std::find_if(comps.begin(), comps.end(), [&](const auto& c) { return c.id == composition; });
    if (comp == comps.end()) return tl::unexpected(row_text(model::UiRow::CompositionGone));
    // Copied out before the project pointer is moved into the session, because `comp` points into
    // that project. The encoder needs the same two numbers later.
    const std::uint32_t width = comp->width, height = comp->height;

    render::RenderSession session = render::open_render_session(std::move(project), composition, std::move(folder),
                                                                width, height, std::move(services));
    auto picture = render::render_offscreen_frame(session, time);
    if (!picture) return tl::unexpected(std::move(picture.error()));
    auto png = exports::encode_png_rgba8(width, height, model::scene::frame_to_rgba8(*picture));
    if (!png) return tl::unexpected(png.error().display());
    // The output path is first handed on here, so a failed render or encode writes nothing to it.
    if (auto stored = platform::store_file_atomically(output, *png); !stored) {
        return tl::unexpected(std::move(stored.error().message));
    }
    return {};
}

}  // namespace document
