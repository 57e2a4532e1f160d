/*
 * Turns a list of Lottie layer entries into model layers linked by parent and matte. Entries are
 * read in file order: each kept one gets its position as id, then its matte is resolved from the
 * layers kept before it. Parents may be declared later in the file, so they are only noted during
 * the loop and linked after it. The list is reversed last, because linking relies on ascending
 * ids. The context carries the layer count and the current stretch between the steps.
 */
#include "lottie/layer_reader.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "json_access.hpp"
#include "layer_parts.hpp"
#include "lottie/conversions.hpp"
#include "lottie/transform_reader.hpp"

namespace lottie {
namespace {

using model::MatteMode;

// The zoom of a camera without a usable one of its own: a width of 1800 gives 2500.
constexpr double kZoomPerWidth = 25.0 / 18.0;
constexpr double kMaxStretch = 1000;

// What one call keeps about the entries read so far.
struct ListState {
    std::map<std::int64_t, std::uint64_t> index;  // "ind" -> id of the kept layer that declared it
    std::vector<std::pair<std::uint64_t, std::int64_t>> parents;  // (child id, its "parent")
    // Empty until a layer is kept, so a first entry without `tp` gets no matte.
    std::optional<std::uint64_t> last_kept;
};

double stretch_of(const Value& entry) {
    const Value* sr = find(entry, "sr");
    const std::optional<double> s = sr ? finite_number(*sr) : std::nullopt;
    // A stretch out of range is replaced by 1, not clamped: 0, -2 and 1500 all give 1.
    return s && *s > 0 && *s <= kMaxStretch ? *s : 1.0;
}

// A layer time in seconds from frames `key`, held to the longest time a layer may name;
// `fallback` seconds when the key holds no finite number.
double seconds_at(const Value& entry, std::string_view key, double fps, double fallback) {
    const std::optional<double> frames = json_finite_number(entry, key);
    // 60 frames at 30 fps give 2 seconds. The fallback is already in seconds and is returned
    // unclamped.
    return frames ? std::clamp(*frames / fps, -kMaxLottieSeconds, kMaxLottieSeconds) : fallback;
}

MatteMode matte_mode(std::int64_t tt) {
    switch (tt) {
        case 2: return MatteMode::AlphaInverted;
        case 3: return MatteMode::Luma;
        case 4: return MatteMode::LumaInverted;
        default: return MatteMode::Alpha;
    }
}

// "tt" with the layer "tp" names, or else the layer kept last.
std::optional<model::Matte> matte_of(const Value& entry, const ListState& state) {
    const std::optional<std::int64_t> tt = integer_of(find(entry, "tt"));
    if (!tt) return std::nullopt;
    const MatteMode mode = matte_mode(*tt);
    if (const std::optional<std::int64_t> tp = integer_of(find(entry, "tp"))) {
        const auto it = state.index.find(*tp);
        // A `tp` that names no known layer gives no matte; it does not fall back to the layer kept
        // last.
        if (it == state.index.end()) return std::nullopt;
        return model::Matte{it->second, mode};
    }
    if (!state.last_kept) return std::nullopt;
    return model::Matte{*state.last_kept, mode};
}

model::Layer layer_of(LottieReadContext& context, const Value& entry, model::Content content, bool three_d,
                      double duration) {
    const double fps = context.frame_rate;
    const bool camera = std::holds_alternative<model::Camera>(content);
    model::Layer layer;
    layer.content = std::move(content);
    layer.in_point = seconds_at(entry, "ip", fps, 0);
    layer.out_point = seconds_at(entry, "op", fps, duration);
    layer.start = seconds_at(entry, "st", fps, 0);
    layer.stretch = context.stretch;
    // A camera counts as three-dimensional even without `ddd`. This is set before the transform is
    // read, because that reader takes the flag.
    layer.three_d = three_d || camera;
    layer.name = name_at(entry, "nm", kMaxLayerNameChars);
    layer.transform = read_lottie_transform(context, find(entry, "ks"), layer.three_d);
    // A camera's anchor is its point of interest, read with the content.
    if (camera) layer.transform.anchor = model::Transform3{}.anchor;
    layer.blend = read_blend_mode(entry);
    layer.visible = !is_true(find(entry, "hd"));
    layer.masks = read_layer_masks(context, entry);
    layer.time_remap = read_time_remap(context, entry);
    const Value* ef = find(entry, "ef");
    if (ef && ef->is_array() && !ef->items().empty()) add_import_warning(context, "layer effects are not imported");
    return layer;
}

}  // namespace

std::vector<model::Layer> read_lottie_layers(LottieReadContext& context, std::span<const Value> entries,
                                             const LottieAssetIndex& assets, std::uint32_t width, double duration) {
    const double default_zoom = width * kZoomPerWidth;
    std::vector<model::Layer> layers;
    layers.reserve(std::min(entries.size(), kMaxLayersPerList));
    ListState state;
    std::uint64_t position = 0;
    for (const Value& entry : entries.first(std::min(entries.size(), kMaxLayersPerList))) {
        // The count lives in the context, so it runs on across every list read with the same one,
        // and skipped entries count too. Leaving the loop keeps the layers read so far, which are
        // still linked and reversed below.
        if (++context.layers_read > kMaxLayersPerImport) {
            add_import_warning(context, "layers beyond the limit were left out");
            break;
        }
        const std::optional<std::int64_t> ty = integer_of(find(entry, "ty"));
        // Set for each entry before its parts are read, since `layer_of` copies it into the layer;
        // otherwise the previous entry's stretch would carry over.
        context.stretch = stretch_of(entry);
        const bool three_d = is_integer(find(entry, "ddd"), 1);
        // Counted before the content is read, so a skipped entry uses up its number: if the second
        // of three is left out, the ids are 1 and 3.
        ++position;
        std::optional<model::Content> content = read_layer_content(context, entry, ty, assets, default_zoom);
        if (!content) continue;

        model::Layer layer = layer_of(context, entry, std::move(*content), three_d, duration);
        layer.id = position;
        // Resolved before this layer enters `index` and `last_kept`, or it could become its own
        // matte.
        layer.matte = matte_of(entry, state);
        // When two kept layers declare the same `ind`, the later one takes it over.
        if (const std::optional<std::int64_t> ind = integer_of(find(entry, "ind"))) state.index[*ind] = position;
        if (const std::optional<std::int64_t> parent = integer_of(find(entry, "parent")))
            state.parents.emplace_back(position, *parent);
        state.last_kept = position;
        layers.push_back(std::move(layer));
    }

    // Ids are positions, so a child's record sits where the ids of the kept layers say.
    for (const auto& [child, p] : state.parents) {
        const auto it = state.index.find(p);
        // A parent that was never kept, or that is the child itself, is ignored and the layer
        // stays without one.
        if (it == state.index.end() || it->second == child) continue;
        // The search needs ascending ids, so it has to run before the reversal. It finds the child
        // because only kept layers leave a record: with ids 1, 3 and 4, child 3 is at index 1.
        const auto kept = std::lower_bound(layers.begin(), layers.end(), child,
                                           [](const model::Layer& l, std::uint64_t id) { return l.id < id; });
        kept->parent = it->second;
    }
    // The entry read last comes first in the result. Parents and mattes are held as ids, not
    // indexes, so the links survive the reversal.
    std::reverse(layers.begin(), layers.end());
    return layers;
}

}  // namespace lottie
