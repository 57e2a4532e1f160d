#include "render/render_session.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "compositor/cpu_walk.hpp"

namespace render {

RenderSession open_render_session(std::shared_ptr<const model::Project> project, std::uint64_t composition,
                                  std::optional<std::filesystem::path> folder, std::uint32_t width,
                                  std::uint32_t height, RenderServices services) {
    RenderContext context = new_render_context(std::make_shared<text::FontContext>(text::load_system_fonts()));
    set_asset_resolver(context, std::make_shared<FolderAssets>(std::move(folder), services.decode_picture,
                                                               services.open_video, MediaLimits{}));
    set_expression_client(context, std::make_unique<expressions::ExpressionHelperClient>());
    if (!services.effects) {
        services.effects = [](const model::Effect&, double) { return compositor::EffectOp{compositor::ops::Timing{}}; };
    }
    const compositor::EffectBuilder effects = services.effects;
    context.render_flat = [effects](const EvaluatedFrame& flat, double t) {
        return compositor::render_frame_once(flat, effects, t);
    };
    return RenderSession{std::move(context),         compositor::new_cpu_render_context(), std::move(project),
                         composition,                width,
                         height,                     std::move(services)};
}

EvaluatedFrame fit_frame(EvaluatedFrame frame, std::uint32_t width, std::uint32_t height) {
    if (frame.width == width && frame.height == height) return frame;
    const double cw = std::max<std::uint32_t>(frame.width, 1), ch = std::max<std::uint32_t>(frame.height, 1);
    double s = std::min(double(width) / cw, double(height) / ch);
    if (!(s < 1)) s = 1;

    EvaluatedFrame outer;
    outer.width = width;
    outer.height = height;
    outer.frame_rate = frame.frame_rate;
    outer.duration = frame.duration;
    compositor::EvaluatedLayer placed;
    placed.id = compositor::LayerId{1};
    placed.name = "fit";
    placed.in_point = -std::numeric_limits<double>::infinity();
    placed.out_point = std::numeric_limits<double>::infinity();
    placed.transform.scale = model::Vec2{s, s};
    placed.transform.position = model::Vec2{(double(width) - cw * s) / 2, (double(height) - ch * s) / 2};
    placed.source.v = std::shared_ptr<const EvaluatedFrame>(std::make_shared<EvaluatedFrame>(std::move(frame)));
    outer.layers.push_back(std::move(placed));
    return outer;
}

tl::expected<compositor::FloatImage, std::string> render_offscreen_frame(RenderSession& session, double t) {
    auto frame = evaluate_frame(session.context, *session.project, session.composition, t);
    if (!frame) return tl::unexpected(frame.error().display());
    const EvaluatedFrame fitted = fit_frame(std::move(*frame), session.width, session.height);
    auto picture = compositor::render_frame_cpu(session.compositor, fitted, session.services.effects, t);
    if (!picture) return tl::unexpected(picture.error().display());
    return std::move(*picture);
}

}  // namespace render
