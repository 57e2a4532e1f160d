/*
 * Reads the parts of a layer entry that need no other layer: its content by kind, masks, time
 * remapping and blend mode. Content takes the most steps: a switch on the kind yields either a
 * model value or a warning text, and the public reader passes the value on or records the warning
 * in the context. Precomps and pictures are looked up in the asset index, while shapes, text and
 * animated properties go to their own readers. Unusable input mostly falls back to a default
 * instead of stopping the import.
 */
#include "layer_parts.hpp"

#include "lottie/property.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <variant>

#include "animation/hex_color.hpp"
#include "animation/value_kinds.hpp"
#include "expression_text.hpp"
#include "json_access.hpp"
#include "lottie/blend_modes.hpp"
#include "lottie/layer_reader.hpp"
#include "lottie/property.hpp"
#include "lottie/property_readers.hpp"
#include "lottie/shape_reader.hpp"
#include "lottie/text_reader.hpp"
#include "model/limits.hpp"

namespace lottie {
namespace {

using model::BlendMode;
using model::MaskMode;

// Stands in for a side that is missing or not a finite number; a finite side out of range is
// clamped instead.
constexpr std::uint32_t kDefaultSolidSide = 100;
constexpr double kMaxSolidSide = 16384;

// A solid's side: a finite number held to 1..16384 and cut toward zero.
std::uint32_t solid_side(const Value* v) {
    const std::optional<double> side = v ? finite_number(*v) : std::nullopt;
    if (!side) return kDefaultSolidSide;
    // Clamping comes before the cast because converting a double that does not fit the integer
    // type is undefined: 0.4 becomes 1 and 20000 becomes 16384.
    return static_cast<std::uint32_t>(std::clamp(*side, 1.0, kMaxSolidSide));
}

model::content::Solid solid_of(const Value& entry) {
    model::content::Solid solid;
    solid.width = solid_side(find(entry, "sw"));
    solid.height = solid_side(find(entry, "sh"));
    const Value* sc = find(entry, "sc");
    const std::optional<animation::Color> color =
        sc && sc->is_string() ? animation::parse_hex_color(sc->str()) : std::nullopt;
    // A colour that is missing, no string or not parsable gives opaque black.
    solid.color = color.value_or(animation::Color{0, 0, 0, 1});
    return solid;
}

// The asset that "refId" names in `map`, compared byte for byte.
template <class Map>
const typename Map::mapped_type* referenced(const Value& entry, const Map& map) {
    const Value* ref = find(entry, "refId");
    if (!ref || !ref->is_string()) return nullptr;
    const auto it = map.find(ref->str());
    // The pointer looks into `map`, so it may be used only while the asset index stays alive and
    // unchanged.
    return it == map.end() ? nullptr : &it->second;
}

// "pe" as a number, or the first number of its "k".
std::optional<double> camera_zoom(const Value* pe) {
    if (!pe) return std::nullopt;
    // An object without `k` gives nothing, and the caller's default zoom then applies.
    if (pe->is_object()) {
        const Value* k = find(*pe, "k");
        return k ? first_number(k) : std::nullopt;
    }
    return finite_number(*pe);
}

model::Camera camera_of(LottieReadContext& context, const Value& entry, double default_zoom) {
    model::Camera camera;
    // The default goes through the same clamp as a zoom read from the file, so neither leaves the
    // model's value range.
    const double zoom = std::clamp(camera_zoom(find(entry, "pe")).value_or(default_zoom), -animation::kValueLimit,
                                   animation::kValueLimit);
    camera.zoom = zoom;
    camera.focus_distance = zoom;
    camera.aperture = 0.0;
    camera.blur_level = 1.0;
    camera.depth_of_field = false;
    // The anchor is read here as the point the camera looks at. `layer_of` resets the anchor of a
    // camera layer's transform, so the same value is not applied twice.
    if (const Value* anchor = find(find(entry, "ks"), "a")) {
        camera.two_node = true;
        camera.point_of_interest = lottie_vec3_prop(anchor, context.timing(), 1, model::Vec3{0, 0, 0}, false);
    }
    return camera;
}

model::content::Shape shape_of(LottieReadContext& context, const Value& entry) {
    // Stands in for a missing `shapes` key, so that such a layer still goes through the shape
    // reader. Being static, it outlives the call that refers to it.
    static const Value kNoShapes;
    const Value* shapes = find(entry, "shapes");
    return {read_lottie_shape_layer(context, shapes ? *shapes : kNoShapes)};
}

// The entry's content, or the warning that it is left out.
using ContentOrWarning = std::variant<model::Content, std::string_view>;

ContentOrWarning content_of(LottieReadContext& context, const Value& entry, std::int64_t ty,
                            const LottieAssetIndex& assets, double default_zoom) {
    switch (ty) {
        case 0:
            // A reference to an unknown asset drops the layer with a warning, as does a picture
            // below.
            if (const auto* precomp = referenced(entry, assets.precomps))
                return model::content::Precomp{precomp->composition};
            return std::string_view("a precomp layer points at nothing");
        case 1: return solid_of(entry);
        case 2:
            if (const auto* picture = referenced(entry, assets.pictures)) return model::content::Image{*picture};
            return std::string_view("a picture layer points at nothing");
        // A null layer is real content and is kept, since other layers may name it as their
        // parent.
        case 3: return model::content::Null{};
        case 4: return shape_of(context, entry);
        case 5:
            if (auto text = read_lottie_text(context, find(entry, "t"))) return std::move(*text);
            return std::string_view("a text layer without text was left out");
        case 6: return std::string_view("sound layers are not imported");
        case 13: return camera_of(context, entry, default_zoom);
        default: return std::string_view("a layer of an unknown kind was left out");
    }
}

MaskMode mask_mode(const Value* mode) {
    // Only one-letter texts are looked at, so a longer word such as `subtract` reads as Add, like
    // a missing mode.
    if (!mode || !mode->is_string() || mode->str().size() != 1) return MaskMode::Add;
    switch (mode->str()[0]) {
        case 'n': return MaskMode::None;
        case 's': return MaskMode::Subtract;
        case 'i': return MaskMode::Intersect;
        case 'd': return MaskMode::Difference;
        default: return MaskMode::Add;
    }
}

model::Mask mask_of(LottieReadContext& context, const Value& element) {
    const KeyTiming timing = context.timing();
    model::Mask mask;
    mask.path = lottie_path_prop(find(element, "pt"), timing);
    mask.mode = mask_mode(find(element, "mode"));
    mask.inverted = is_true(find(element, "inv"));
    mask.feather = lottie_number_prop(find(element, "f"), timing, 1, 0);
    // The file's opacity is a percentage: the factor 0.01 turns 50 into 0.5, and the fallback of 1
    // is already in the model's scale.
    mask.opacity = lottie_number_prop(find(element, "o"), timing, 0.01, 1);
    mask.expansion = lottie_number_prop(find(element, "x"), timing, 1, 0);
    return mask;
}

}  // namespace

std::optional<std::int64_t> integer_of(const Value* v) {
    if (!v) return std::nullopt;
    if (v->type() == Value::Type::Signed) return v->get<std::int64_t>();
    // The bound is checked before the cast, so an unsigned value above the signed maximum gives
    // nothing instead of turning negative. A number written as a float, such as 3.0, matches
    // neither branch and gives nothing as well.
    if (v->is_number_unsigned() && v->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int64_t>::max()})
        return static_cast<std::int64_t>(v->get<std::uint64_t>());
    return std::nullopt;
}

std::optional<model::Content> read_layer_content(LottieReadContext& context, const Value& entry,
                                                 std::optional<std::int64_t> ty, const LottieAssetIndex& assets,
                                                 double default_zoom) {
    // A kind that is missing or no integer becomes -1, which no case handles, so it gets the
    // warning for unknown kinds.
    ContentOrWarning read = content_of(context, entry, ty.value_or(-1), assets, default_zoom);
    if (auto* content = std::get_if<model::Content>(&read)) return std::move(*content);
    add_import_warning(context, std::get<std::string_view>(read));
    return std::nullopt;
}

std::vector<model::Mask> read_layer_masks(LottieReadContext& context, const Value& entry) {
    std::vector<model::Mask> masks;
    const Value* list = find(entry, "masksProperties");
    if (!list) return masks;
    // `first` needs a count no larger than the span, hence the minimum. Masks past the limit are
    // dropped without a warning.
    const auto elements = list->items().first(std::min(list->items().size(), kMaxLayerMasks));
    masks.reserve(elements.size());
    for (const Value& element : elements) masks.push_back(mask_of(context, element));
    return masks;
}

std::optional<model::Prop<double>> read_time_remap(LottieReadContext& context, const Value& entry) {
    const Value* tm = find(entry, "tm");
    // No `tm` has to stay distinct from a remap to time zero: the first gives no property at all,
    // the second a property whose value is 0.
    if (!tm) return std::nullopt;
    return model::Prop<double>{lottie_number_prop(tm, context.timing(), 1, 0),
                               keep_expression(context, expression_of(tm))};
}

BlendMode read_blend_mode(const Value& entry) {
    const std::optional<std::int64_t> bm = integer_of(find(entry, "bm"));
    // A mode written as a float is not taken as an integer and so reads as Normal.
    return bm ? blend_mode_of_lottie(*bm) : BlendMode::Normal;
}

}  // namespace lottie
