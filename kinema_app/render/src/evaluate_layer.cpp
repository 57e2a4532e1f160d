/*
 * Turns one layer at a list of sample times into the evaluated layers that stand for it. The
 * content is found first, with its size and origin, then matrices, opacity and the time map are
 * sampled at the given times and baked against layer time, and at last the layer is projected in
 * 3D or placed by 2D affines. Nested compositions recurse into evaluate_composition. The
 * environment is shared through that recursion: it holds the picture and video caches, the nested
 * frames already made and the work budget. Content that is missing gives an empty list, not an
 * error.
 */
#include <algorithm>
#include <cmath>

#include "animation/kind_functions.hpp"
#include "render/bake.hpp"
#include "render/cut_video.hpp"
#include "render/evaluate.hpp"
#include "render/local_time.hpp"
#include "render/projection.hpp"
#include "render/shapes/shape_items.hpp"
#include "render/shapes/shape_layer.hpp"
#include "render/text/text_layer.hpp"
#include "render/time_key.hpp"
#include "render/transform_sampling.hpp"
#include "render/transform_tracks.hpp"
#include "render/world_matrix.hpp"
#include "text_source.hpp"

namespace render {

namespace {

using compositor::FrameSource;
using model::ContentKind;
using VideoPtr = std::shared_ptr<const FrameSource>;

constexpr std::string_view kTooMuchWork = "its nested compositions need too much work for one frame";

// The origin is where the content's own (0, 0) lies in layer coordinates. It stays zero except for
// shape and text layers, whose drawing need not begin at the layer's zero point.
struct Content {
    compositor::Source source;
    double width = 0, height = 0;
    animation::Vec2 origin;
    std::optional<double> duration;  // of a nested composition or a video
    bool timed = false;  // precomp and video layers get a time map
};

struct CutSettings {
    double amount = 1, feather = 0;
    bool subject = false;
};

// The first enabled cutout decides and later ones are ignored. Finiteness is tested before
// clamping because std::clamp passes NaN through: an amount of 1.7 or NaN becomes 1, a feather of
// 350 becomes 200 and an infinite one 0.
std::optional<CutSettings> cut_settings(const model::Layer& layer, double lt0) {
    if (!layer.effects_on) return std::nullopt;
    for (const auto& node : layer.effects) {
        const auto* cut = std::get_if<model::effects::Cutout>(&node.effect);
        if (!node.enabled || !cut) continue;
        const double a = animation::animated_value_at_number(cut->amount, lt0);
        const double f = animation::animated_value_at_number(cut->feather, lt0);
        return CutSettings{std::clamp(std::isfinite(a) ? a : 1.0, 0.0, 1.0),
                           std::clamp(std::isfinite(f) ? f : 0.0, 0.0, 200.0), cut->subject};
    }
    return std::nullopt;
}

// The asset's origin, asked of the resolver once per frame.
MediaOrigin origin_of(EvaluationEnv& env, const model::Asset& asset) {
    const auto [it, added] = env.origins.try_emplace(asset.id);
    if (added) it->second = env.resolver.origin(asset);
    return it->second;
}

// The origin's name is part of the key, so an asset whose origin is renamed is looked up afresh.
// An asset id that is not in the index gets a default origin and runs through the same cache.
std::optional<Pixels> load_picture(EvaluationEnv& env, std::uint64_t asset_id) {
    const model::Asset* asset = env.index.asset(asset_id);
    const MediaOrigin origin = asset ? origin_of(env, *asset) : MediaOrigin{};
    const MediaKey key{env.document, asset_id, origin.name};
    const auto now = std::chrono::steady_clock::now();
    // Two optionals are nested here: the outer one tells whether the cache knows the key, the
    // inner one whether there is a picture. A failed load is therefore remembered too, at cost 0.
    if (auto kept = env.picture_cache.find(key, origin, now)) return *kept;
    std::optional<Pixels> pixels;
    if (asset) {
        pixels = env.resolver.resolve_picture(*asset);
    }
    const std::uint64_t cost = pixels ? pixels->buffer->samples.size() * sizeof(float) : 0;
    env.picture_cache.insert(key, origin, pixels, cost, now);
    return pixels;
}

// Follows load_picture, but each entry costs 1 instead of its bytes, so the cache weighs videos by
// number. A failed open is stored as an empty optional and comes back as a null pointer.
VideoPtr load_video(EvaluationEnv& env, std::uint64_t asset_id) {
    const model::Asset* asset = env.index.asset(asset_id);
    const MediaOrigin origin = asset ? origin_of(env, *asset) : MediaOrigin{};
    const MediaKey key{env.document, asset_id, origin.name};
    const auto now = std::chrono::steady_clock::now();
    if (auto kept = env.video_cache.find(key, origin, now)) return kept->value_or(nullptr);
    VideoPtr source = asset ? env.resolver.open_video(*asset) : nullptr;
    env.video_cache.insert(key, origin, source ? std::optional<VideoPtr>(source) : std::nullopt, 1, now);
    return source;
}

// The mask a text layer follows, when its index names one of the layer's masks.
const model::Mask* text_path_mask(const model::Layer& layer) {
    // The result points into layer.masks, and evaluate_layer compares it by address, so both must
    // work on the same layer object. An index past the last mask counts as no path.
    const auto* text = std::get_if<model::TextLayer>(&layer.content);
    if (!text || !text->path || text->path->mask >= layer.masks.size()) return nullptr;
    return &layer.masks[text->path->mask];
}

std::optional<TextPath> text_path(const model::Layer& layer, double lt0) {
    const model::Mask* mask = text_path_mask(layer);
    if (!mask) return std::nullopt;
    const animation::Path path = animation::animated_value_at_path(mask->path, lt0);
    return TextPath{path_from_vertices(path.vertices, path.closed), path.closed};
}

// Sorted, without repeats, with the inner time of t0 first.
std::vector<double> nested_times(std::vector<double> inner) {
    if (inner.size() < 2) return inner;
    // evaluate_composition takes the front as its reference time, so that value has to be
    // remembered before sorting. Inner times 2, 1.5, 2.5, 1.5 sort to 1.5, 2, 2.5 and the swap
    // leaves 2, 1.5, 2.5.
    const double u0 = inner.front();
    sort_unique_times(inner);
    const auto first = std::find(inner.begin(), inner.end(), u0);
    if (first != inner.end()) std::iter_swap(inner.begin(), first);
    return inner;
}

// Maps the outer times into the nested composition and evaluates it there, or reuses a frame made
// earlier with the same environment. An unknown composition draws nothing; errors from inside are
// passed up.
tl::expected<std::optional<Content>, model::RenderError> nested_content(EvaluationEnv& env, CompEvalScope& scope,
                                                                        std::size_t position,
                                                                        std::span<const double> times,
                                                                        std::uint64_t comp_id, int depth) {
    const model::Composition* nested = env.index.composition(comp_id);
    if (!nested) return std::optional<Content>();
    std::vector<double> inner;
    inner.reserve(times.size());
    for (double t : times) inner.push_back(layer_local_time(scope, position, true, t, nested->duration));
    inner = nested_times(std::move(inner));

    // Layers that show the same composition at the same inner times share one frame. The order of
    // the times counts in the key, because the first one decides what t0 is inside.
    NestedKey key{comp_id, {}};
    for (double u : inner) key.second.push_back(time_key(u));
    std::shared_ptr<const EvaluatedFrame> frame;
    if (const auto found = env.nested_frames.find(key); found != env.nested_frames.end()) {
        frame = found->second;
    } else {
        // The frame is stored only after this returns, so a composition that contains itself finds
        // no entry at the same times and runs on until the depth or work limit stops it.
        auto made = evaluate_composition(env, *nested, inner, depth + 1);
        if (!made) return tl::unexpected(made.error());
        frame = std::make_shared<const EvaluatedFrame>(std::move(*made));
        env.nested_frames.insert_or_assign(std::move(key), frame);
    }
    Content c;
    c.width = nested->width;
    c.height = nested->height;
    c.duration = frame->duration;
    c.timed = true;
    c.source.v = std::move(frame);
    return std::optional<Content>(std::move(c));
}

// What the layer shows, its size and its content origin; none when it draws nothing.
tl::expected<std::optional<Content>, model::RenderError> layer_content(EvaluationEnv& env, CompEvalScope& scope,
                                                                       std::size_t position,
                                                                       std::span<const double> times, int depth) {
    const model::Layer& layer = scope.layer(position);
    // Cutout settings, shapes and text are evaluated at this one layer time, so further samples of
    // the same call do not change them.
    const double lt0 = times.front() - layer.start;
    Content c;
    switch (model::content_kind(layer.content)) {
        case ContentKind::Solid: {
            const auto& solid = std::get<model::content::Solid>(layer.content);
            c.source.v = compositor::Source::Solid{solid.width, solid.height, solid.color};
            c.width = solid.width;
            c.height = solid.height;
            return std::optional<Content>(std::move(c));
        }
        case ContentKind::Image: {
            const std::uint64_t asset = std::get<model::content::Image>(layer.content).asset;
            auto pixels = load_picture(env, asset);
            if (!pixels) return std::optional<Content>();
            // Without a cutout service in the environment the picture is shown uncut.
            if (const auto cut = cut_settings(layer, lt0); cut && env.cutout) {
                const CutKey key{asset, -1, pixels->buffer->width, pixels->buffer->height, cut->subject};
                pixels = apply_cutout_matte(*pixels, *env.cutout, key, cut->amount, cut->feather);
            }
            c.width = double(pixels->buffer->width);
            c.height = double(pixels->buffer->height);
            c.source.v = std::move(*pixels);
            return std::optional<Content>(std::move(c));
        }
        case ContentKind::Video: {
            const std::uint64_t asset = std::get<model::content::Video>(layer.content).asset;
            VideoPtr source = load_video(env, asset);
            if (!source) return std::optional<Content>();
            const auto size = source->size();
            c.width = size.width;
            c.height = size.height;
            c.duration = source->duration();
            c.timed = true;
            if (const auto cut = cut_settings(layer, lt0); cut && env.cutout) {
                // Size and duration were read from the plain source above. The wrapper takes the
                // amount and feather of lt0 as fixed numbers.
                source = std::make_shared<CutVideo>(source, env.cutout, asset, cut->amount, cut->feather, cut->subject);
            }
            c.source.v = std::move(source);
            return std::optional<Content>(std::move(c));
        }
        case ContentKind::Precomp:
            return nested_content(env, scope, position, times, std::get<model::content::Precomp>(layer.content).comp,
                                  depth);
        case ContentKind::Shape: {
            auto drawing = evaluate_shape_layer(std::get<model::content::Shape>(layer.content).items, lt0);
            if (!drawing) return std::optional<Content>();
            c.width = drawing->source.viewport.width();
            c.height = drawing->source.viewport.height();
            c.origin = drawing->origin;
            c.source.v = std::move(drawing->source);
            return std::optional<Content>(std::move(c));
        }
        case ContentKind::Text: {
            if (!env.fonts) return std::optional<Content>();
            const auto& text = std::get<model::TextLayer>(layer.content);
            auto drawn = text_content(evaluate_text_layer(text, *env.fonts, text_path(layer, lt0), lt0));
            if (!drawn) return std::optional<Content>();
            c.width = drawn->width;
            c.height = drawn->height;
            c.origin = drawn->origin;
            c.source = std::move(drawn->source);
            return std::optional<Content>(std::move(c));
        }
        // Has no source of its own and covers the composition it stands in.
        case ContentKind::Adjustment:
            c.width = scope.comp.width;
            c.height = scope.comp.height;
            return std::optional<Content>(std::move(c));
        default:
            // Audio, null, camera and light layers draw nothing.
            return std::optional<Content>();
    }
}

// A mask frozen at layer time lt0 and moved into content coordinates.
model::Mask frozen_mask(const model::Mask& mask, double lt0, animation::Vec2 origin) {
    // The subtraction undoes the content origin: with origin (-20, 10) a vertex at (5, 30) moves
    // to (25, 20). The animated values are replaced by their values at lt0, since the origin comes
    // from content evaluated at that time.
    model::Mask out = mask;
    animation::Path path = animation::animated_value_at_path(mask.path, lt0);
    for (auto& v : path.vertices) {
        v.point.x -= origin.x;
        v.point.y -= origin.y;
    }
    out.path = path;
    out.feather = animation::animated_value_at_number(mask.feather, lt0);
    out.opacity = animation::animated_value_at_number(mask.opacity, lt0);
    out.expansion = animation::animated_value_at_number(mask.expansion, lt0);
    return out;
}

}  // namespace

// The times must not be empty, and views must run parallel to them, because the projection
// receives both with the matrices sampled at the same indices. The caller decides on visibility; a
// hidden matte source goes through the same steps.
tl::expected<std::vector<EvaluatedLayer>, model::RenderError> evaluate_layer(
    EvaluationEnv& env, CompEvalScope& scope, std::size_t position, std::span<const double> times,
    std::span<const CameraView> views, std::span<const SceneLight> lights, bool visible, int depth) {
    // The cost grows with the parent chain walked at each sample: 8 samples with a chain length of
    // 3 add 24 to kLayerWork. The depth limit alone would not do, as two nested layers per level
    // double the work at each level.
    const std::uint64_t work = kLayerWork + std::uint64_t(times.size()) * parent_chain(scope, position).length;
    if (work > env.work_left) return tl::unexpected(model::RenderError{model::RenderError::Invalid{kTooMuchWork}});
    // Compared before subtracting, so the unsigned budget cannot wrap, and charged before the
    // content is made, so nested layers see what is left.
    env.work_left -= work;

    const model::Layer& doc = scope.layer(position);
    const double t0 = times.front();
    const double lt0 = t0 - doc.start;
    auto content = layer_content(env, scope, position, times, depth);
    if (!content) return tl::unexpected(content.error());
    if (!*content) return std::vector<EvaluatedLayer>{};
    Content& c = **content;
    const bool adjustment = model::content_kind(doc.content) == ContentKind::Adjustment;

    const std::size_t n = times.size();
    std::vector<double> local(n), opacity(n);
    std::vector<Mat4> content_matrices(n);
    // Stands on the left of the product because points are row vectors: content is moved to its
    // origin first and then carried into the world.
    const Mat4 to_origin = translation({c.origin.x, c.origin.y, 0});
    for (std::size_t i = 0; i < n; ++i) {
        // Tracks are baked against layer time, which is why a caller can move the whole layer by
        // changing its start alone.
        local[i] = times[i] - doc.start;
        content_matrices[i] = to_origin * layer_world_matrix(scope, position, times[i]);
        opacity[i] = sample_layer_transform(scope, position, times[i]).opacity;
    }

    EvaluatedLayer layer;
    layer.id = compositor::LayerId{doc.id};
    layer.name = doc.name;
    layer.source = std::move(c.source);
    layer.transform.opacity = bake_number_samples(local, opacity);
    layer.in_point = doc.in_point;
    layer.out_point = doc.out_point;
    layer.start = doc.start;
    layer.blend = doc.blend;
    layer.dizore_blur = doc.dizore_blur;
    layer.adjustment = adjustment;
    layer.visible = visible;
    if (doc.matte) layer.matte = compositor::TrackMatte{compositor::LayerId{doc.matte->layer}, doc.matte->mode};
    if (doc.effects_on) layer.effects = doc.effects;
    layer.content_origin = {c.origin.x, c.origin.y};
    const bool moved = c.origin.x != 0 || c.origin.y != 0;
    const model::Mask* followed = text_path_mask(doc);
    // The mask a text runs along serves as its path and does not clip the layer. The others keep
    // their animation when the content origin is zero and are frozen otherwise.
    for (const auto& mask : doc.masks) {
        if (&mask != followed) layer.masks.push_back(moved ? frozen_mask(mask, lt0, c.origin) : mask);
    }

    if (c.timed) {
        std::vector<double> remap(n);
        for (std::size_t i = 0; i < n; ++i) {
            // The flag tells whether a duration is known, so the 0 given for a missing one is not
            // meant as a length.
            remap[i] = layer_local_time(scope, position, c.duration.has_value(), times[i], c.duration.value_or(0));
        }
        layer.time.remap = bake_number_samples(local, remap);
    }

    std::vector<Affine> affines;
    if (doc.three_d && !adjustment) {
        ProjectionInput in{content_matrices, views,        lights,      local, c.width,
                           c.height,         doc.material, &scope.comp, t0,    env.render_flat};
        // The projection yields either a finished layer, returned as it is, or plain affines that
        // go on to place_layer. The layer is not moved in here because the second outcome still
        // needs it. Adjustment layers take the 2D way even when marked 3D.
        auto projected = project_layer(in, layer);
        if (auto* warped = std::get_if<EvaluatedLayer>(&projected)) {
            std::vector<EvaluatedLayer> out;
            out.push_back(std::move(*warped));
            return out;
        }
        affines = std::move(std::get<std::vector<Affine>>(projected));
    } else {
        affines.reserve(n);
        for (const Mat4& m : content_matrices) {
            // Drops the z parts; the translation lies in row 3. A scale of 2 with a move to (100,
            // 50) gives 2, 0, 0, 2, 100, 50.
            affines.push_back(Affine{m.at(0, 0), m.at(0, 1), m.at(1, 0), m.at(1, 1), m.at(3, 0), m.at(3, 1)});
        }
    }
    return place_layer(std::move(layer), local, affines);
}

}  // namespace render
