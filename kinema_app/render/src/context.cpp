/*
 * Holds the services and caches that outlast a single frame, and evaluates one frame of a project
 * with them. The setters swap a service in place, and evaluate_frame lends the current ones to the
 * composition evaluator through an environment built for that call.
 */
#include "render/context.hpp"

#include <cmath>

#include "render/evaluate.hpp"

namespace render {

// The starting resolver knows embedded pictures alone; assets kept as files need another one from
// set_asset_resolver.
RenderContext new_render_context(std::shared_ptr<text_engine::FontContext> fonts) {
    RenderContext context;
    context.expressions = std::make_unique<expressions::ExpressionHelperClient>();
    context.fonts = std::move(fonts);
    context.resolver = std::make_shared<EmbeddedAssets>();
    return context;
}

// Both caches are emptied because their entries were obtained through the previous resolver and
// could be served for assets the new one resolves differently. evaluate_frame dereferences the
// resolver, so it must not be null.
void set_asset_resolver(RenderContext& context, std::shared_ptr<const AssetResolver> resolver) {
    context.resolver = std::move(resolver);
    context.picture_cache.clear();
    context.video_cache.clear();
}

void set_expression_client(RenderContext& context, std::unique_ptr<expressions::ExpressionHelperClient> client) {
    context.expressions = std::move(client);
}

void set_cutout_service(RenderContext& context, std::shared_ptr<const Cutter> cutter) {
    context.cutout = std::move(cutter);
}

tl::expected<EvaluatedFrame, model::DocumentError> evaluate_frame(RenderContext& context, const model::Project& project,
                                                                  std::uint64_t composition, double t,
                                                                  std::uint64_t document) {
    const ProjectIndex index(project);
    const model::Composition* comp = index.composition(composition);
    if (!comp) return tl::unexpected(model::DocumentError{model::DocumentError::NoComposition{composition}});
    // A time that is not finite is evaluated as 0, so no NaN reaches the layers.
    const double at = std::isfinite(t) ? t : 0.0;

    EvaluationEnv env{project,
                      index,
                      document,
                      context.fonts.get(),
                      *context.resolver,
                      context.picture_cache,
                      context.video_cache,
                      *context.expressions,
                      {},
                      context.cutout,
                      context.render_flat};
    // The evaluator takes a list of times; a single frame is a list of one.
    const double times[] = {at};
    auto frame = evaluate_composition(env, *comp, times, 0);
    if (!frame) return tl::unexpected(model::DocumentError{frame.error()});
    return std::move(*frame);
}

}  // namespace render
