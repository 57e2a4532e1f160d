/*
 * Renders single frames at a fixed size without a worker thread: open_render_session gathers the
 * contexts and services, and render_offscreen_frame evaluates, fits and draws one time on the CPU
 * with them.
 */
#include "render/render_session.hpp"

#include "compositor/cpu_walk.hpp"
#include "render/frame_placement.hpp"

namespace render {

RenderSession open_render_session(std::shared_ptr<const model::Project> project, std::uint64_t composition,
                                  std::optional<std::filesystem::path> folder, std::uint32_t width,
                                  std::uint32_t height, RenderServices services) {
    // Comes first because the context copies the effect builder for its flat frames.
    services = with_default_effects(std::move(services));
    RenderContext context = folder_render_context(folder, services);
    compositor::CpuRenderContext drawing = compositor::new_cpu_render_context();
    drawing.keep_frames = false;
    return RenderSession{std::move(context), std::move(drawing), std::move(project), composition, width, height,
                         std::move(services)};
}

// Either stage's failure comes back as its display text. The session is not const: both its
// contexts are passed on and reused from frame to frame.
tl::expected<compositor::FloatImage, std::string> render_offscreen_frame(RenderSession& session, double t) {
    auto frame = evaluate_frame(session.context, *session.project, session.composition, t);
    if (!frame) return tl::unexpected(frame.error().display());
    const EvaluatedFrame fitted = fit_frame(std::move(*frame), session.width, session.height);
    auto picture = compositor::render_frame_cpu(session.compositor, fitted, session.services.effects, t);
    if (!picture) return tl::unexpected(picture.error().display());
    return std::move(*picture);
}

}  // namespace render
