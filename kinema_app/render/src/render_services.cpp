/*
 * Supplies the default effect builder and assembles a render context with system fonts, folder
 * assets, an expression client and the cutout service.
 */
#include "render/render_services.hpp"

#include "compositor/cpu_walk.hpp"
#include "compositor/effect_op_at.hpp"

namespace render {

RenderServices with_default_effects(RenderServices services) {
    if (!services.effects) services.effects = compositor::effect_op_at;
    return services;
}

RenderContext folder_render_context(const std::optional<std::filesystem::path>& folder,
                                    const RenderServices& services) {
    RenderContext context =
        new_render_context(std::make_shared<text_engine::FontContext>(text_engine::load_system_fonts()));
    set_asset_resolver(
        context, std::make_shared<FolderAssets>(folder, services.decode_picture, services.open_video, MediaLimits{}));
    set_expression_client(context, std::make_unique<expressions::ExpressionHelperClient>());
    set_cutout_service(context, services.cutter);
    // Copies the effect builder, so the callback does not depend on the lifetime of services; a
    // default must therefore be filled in before this call.
    context.render_flat = [effects = services.effects](const EvaluatedFrame& flat, double t) {
        return compositor::render_frame_once(flat, effects, t);
    };
    return context;
}

}  // namespace render
