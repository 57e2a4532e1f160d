#pragma once
// Everything evaluation needs besides the project, for one base folder: the expression
// client, the fonts, the asset resolver, the media caches and the cut-out service. A
// context belongs to one thread (the preview render thread or a render session) and is
// never shared; `evaluate_frame` lends its parts to one evaluation through an
// `EvaluationEnv`.

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compositor/evaluated_frame.hpp"
#include "expressions/client.hpp"
#include "model/document_error.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"
#include "render/assets.hpp"
#include "render/cutout.hpp"
#include "render/media_cache.hpp"
#include "render/project_index.hpp"
#include "render/warped.hpp"
#include "text-engine/font_context.hpp"

namespace render {

using compositor::EvaluatedFrame;

inline constexpr std::uint64_t kPictureCacheBytes = std::uint64_t{1} << 30;
inline constexpr std::uint64_t kVideoCacheSources = 64;
// The work one frame may do, nested compositions included: each layer evaluation costs
// kLayerWork, and its sample times times the length of its parent chain (the layer and its
// ancestors) more.
inline constexpr std::uint64_t kFrameWorkBudget = std::uint64_t{1} << 22;
inline constexpr std::uint64_t kLayerWork = 16;

struct RenderContext {
    std::unique_ptr<expressions::ExpressionHelperClient> expressions;
    std::shared_ptr<text_engine::FontContext> fonts;
    std::shared_ptr<const AssetResolver> resolver;
    MediaCache<Pixels> picture_cache{kPictureCacheBytes};
    MediaCache<std::shared_ptr<const compositor::FrameSource>> video_cache{kVideoCacheSources};
    std::shared_ptr<const Cutter> cutout;
    // Draws the flat frames of projected 3D layers; empty until a compositor is given.
    FlatRenderer render_flat;
};

// (composition id, inner times in whole microseconds).
using NestedKey = std::pair<std::uint64_t, std::vector<std::int64_t>>;

// What one `evaluate_frame` call lends to composition and layer evaluation.
struct EvaluationEnv {
    const model::Project& project;
    const ProjectIndex& index;
    std::uint64_t document = 0;
    text_engine::FontContext* fonts = nullptr;
    const AssetResolver& resolver;
    MediaCache<Pixels>& picture_cache;
    MediaCache<std::shared_ptr<const compositor::FrameSource>>& video_cache;
    expressions::ExpressionHelperClient& expressions;
    std::map<NestedKey, std::shared_ptr<const EvaluatedFrame>> nested_frames;
    std::shared_ptr<const Cutter> cutout;
    FlatRenderer render_flat;
    std::uint64_t work_left = kFrameWorkBudget;
    std::unordered_map<std::uint64_t, MediaOrigin> origins;  // asked of the resolver once per asset
};

// Embedded pictures only, an expression client that finds its helper beside the program,
// empty caches, no cut-out service.
RenderContext new_render_context(std::shared_ptr<text_engine::FontContext> fonts);

// Installs the resolver and empties both caches (their media came from the previous one).
void set_asset_resolver(RenderContext& context, std::shared_ptr<const AssetResolver> resolver);
// Installs the client; the previous one's helper process stops.
void set_expression_client(RenderContext& context, std::unique_ptr<expressions::ExpressionHelperClient> client);
void set_cutout_service(RenderContext& context, std::shared_ptr<const Cutter> cutter);

// The composition `composition` of `project` at t (0 when t is not finite). `document` is
// the document session's number, under which expression values and failures are kept.
tl::expected<EvaluatedFrame, model::DocumentError> evaluate_frame(RenderContext& context, const model::Project& project,
                                                                  std::uint64_t composition, double t,
                                                                  std::uint64_t document = 0);

}  // namespace render
