/*
 * Turns one list of layers into Lottie layer objects. All layers are numbered first, with their
 * parents and whether they are written, because parent and matte links may point either way in the
 * list; only then is each layer written, last to first. A layer gets its shared fields, transform,
 * links and masks before the fields of its own kind are added. A layer of a dropped kind uses up a
 * number but gives only a note, and links to it are left out. Notes from all steps go into the
 * caller's one list.
 */
#include "export/lottie/layer_writer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "animation/animated_ops.hpp"
#include "export/lottie/shape_writer.hpp"
#include "lottie/blend_modes.hpp"
#include "model/edit_access.hpp"
#include "model/scene/layer_ancestors.hpp"
#include "platform/hex.hpp"
#include "platform/overloaded.hpp"

namespace exports {
namespace {

using platform::json::Value;

// Handed to the property writers for scale and opacity, which Lottie gives in percent.
constexpr double kPercent = 100;

// A stretch a player can divide by: 1 for one that is not finite or is within 1e-6 of 0.
double usable_stretch(double stretch) { return std::isfinite(stretch) && std::abs(stretch) > 1e-6 ? stretch : 1.0; }

// Indexed by the mask mode's value, so the order must follow that enum. The letters are Lottie's
// none, add, subtract, intersect and darken.
constexpr std::array<std::string_view, 5> kMaskModes = {"n", "a", "s", "i", "d"};

// "#rrggbb" of the colour's red, green and blue, each held to 0..1 first.
std::string hex_color(const animation::Color& c) {
    const auto byte = [](double channel) {
        // NaN counts as 0, since clamp would pass it on to the integer cast. A channel of 0.5
        // gives 127.5, which rounds to 128 and is written as 80 in hex.
        const double held = std::clamp(std::isnan(channel) ? 0.0 : channel, 0.0, 1.0);
        return static_cast<std::uint8_t>(std::clamp(std::round(held * 255), 0.0, 255.0));
    };
    const std::array<std::uint8_t, 3> bytes = {byte(c.r), byte(c.g), byte(c.b)};
    return "#" + platform::to_hex(bytes);
}

// The note of a layer kind that is dropped, or nothing for the kinds that are written.
std::optional<std::string_view> dropped_kind(const model::Content& content) {
    // A kind that `content` has no fields for must be listed here, or its layer would be written
    // without a "ty".
    switch (model::content_kind(content)) {
        case model::ContentKind::Text: return kNoteTextLayers;
        case model::ContentKind::Video:
        case model::ContentKind::Audio:
        case model::ContentKind::Adjustment:
        case model::ContentKind::Light: return kNoteMediaLayers;
        default: return std::nullopt;
    }
}

// Writes the layers of a single list. `number` has to run before `layer`, which looks ids up in
// `index_`. The compositions and notes are held by reference and must outlive the writer.
class LayerWriter {
public:
    LayerWriter(const model::Comps& comps, LottieNotes& notes, double frame_rate)
        : comps_(comps), notes_(notes), frame_rate_(frame_rate) {}

    // Numbers every layer, last first, and marks those written and the written sources of
    // written layers' mattes.
    void number(const model::Layers& layers) {
        for (std::size_t n = layers.size(); n-- > 0;) {
            const model::Layer& layer = layers[n];
            // Of three layers the last gets 1 and the first gets 3. Dropped layers are counted
            // too, so the numbers written can have gaps but still match between links.
            index_[layer.id] = Number{layers.size() - n, !dropped_kind(layer.content), false, layer.parent};
        }
        // Needs a pass of its own: a matte's source can stand anywhere in the list, and whether it
        // is written is known only once all layers are numbered. The source is already in
        // `index_`, so marking it adds no entry.
        for (const model::Layer& layer : layers)
            if (layer.matte && written_ind(layer.id) && written_ind(layer.matte->layer))
                index_[layer.matte->layer].matte_source = true;
    }

    // The layer's object, or nothing for a dropped kind, whose note is added instead.
    std::optional<Value> layer(const model::Layer& layer) const;

private:
    struct Number {
        std::size_t ind = 0;
        bool written = false;
        bool matte_source = false;
        // The parent's id as the model has it, even if that parent is dropped or not in the list.
        std::optional<std::uint64_t> parent;
    };

    // The number of a layer that is written, or nothing.
    std::optional<std::size_t> written_ind(std::uint64_t id) const {
        const auto it = index_.find(id);
        if (it == index_.end() || !it->second.written) return std::nullopt;
        return it->second.ind;
    }

    std::optional<std::size_t> parent_ind(const model::Layer& layer) const;

    Value transform(const model::Layer& layer) const;
    Value mask(const model::Mask& mask) const;
    void content(Value& object, const model::Content& content) const;

    const model::Comps& comps_;
    LottieNotes& notes_;
    double frame_rate_;
    // By layer id; filled by `number` and only read while layers are written.
    std::unordered_map<std::uint64_t, Number> index_;
};

// The number of the layer's parent, unless following the written parents from the layer
// comes back to it or passes the most ancestors a layer has: players that follow parents
// would never leave such a chain. A chain that runs into a loop further up ends there,
// since the links of that loop's layers are left out in turn.
std::optional<std::size_t> LayerWriter::parent_ind(const model::Layer& layer) const {
    if (!layer.parent) return std::nullopt;
    const std::optional<std::size_t> parent = written_ind(*layer.parent);
    if (!parent) return std::nullopt;
    std::array<std::uint64_t, model::scene::kMostAncestors + 1> met{layer.id};
    std::size_t count = 1;
    // The step upwards needs no check of its own: the loop's last line has returned unless the
    // next parent exists and is written.
    for (std::uint64_t at = *layer.parent;; at = *index_.at(at).parent) {
        // Only the filled part is searched, since the unused entries are 0 and would match a layer
        // with that id.
        const auto end = met.begin() + static_cast<std::ptrdiff_t>(count);
        // If 1 and 2 are each other's parent, the walk from 1 meets 2 and then 1 again, so 1 gets
        // no link. A layer that is its own parent ends here at the first step.
        if (at == layer.id || count == met.size()) return std::nullopt;
        // With 1 under 2, and 2 and 3 each other's parent, the walk from 1 meets 2, 3 and 2 again.
        // Layer 1 keeps its link, while 2 and 3 lose theirs when their own turn comes.
        if (std::find(met.begin(), end, at) != end) return parent;
        met[count++] = at;
        const std::optional<std::uint64_t>& above = index_.at(at).parent;
        if (!above || !written_ind(*above)) return parent;
    }
}

Value LayerWriter::transform(const model::Layer& layer) const {
    const model::Transform3& t = layer.transform;
    const auto* camera = std::get_if<model::Camera>(&layer.content);
    // Lottie keeps an expression as text in "x" beside the property's value, so the value stays
    // there for players that do not run expressions.
    const auto with_expression = [](Value prop, const std::optional<model::Expression>& expr) {
        if (expr) prop["x"] = expr->source;
        return prop;
    };
    Value ks = Value::object(8);
    // A two-node camera's point of interest takes the place of the layer's anchor, and the
    // anchor's expression is then not written.
    if (camera && camera->two_node) {
        ks["a"] = lottie_vec3_prop(camera->point_of_interest, notes_, frame_rate_, 1);
    } else {
        ks["a"] = with_expression(lottie_vec3_prop(t.anchor.value, notes_, frame_rate_, 1), t.anchor.expr);
    }
    ks["p"] = with_expression(lottie_vec3_prop(t.position.value, notes_, frame_rate_, 1), t.position.expr);
    ks["s"] = with_expression(lottie_vec3_prop(t.scale.value, notes_, frame_rate_, kPercent), t.scale.expr);
    ks["o"] = with_expression(lottie_number_prop(t.opacity.value, notes_, frame_rate_, kPercent), t.opacity.expr);
    // A 3D layer has one rotation per axis and an orientation; a flat one has "r" alone, from the
    // same value that a 3D layer writes as "rz".
    if (layer.three_d) {
        ks["rz"] = lottie_angle_prop(t.rotation.value, notes_, frame_rate_);
        ks["rx"] = lottie_angle_prop(t.rotation_x.value, notes_, frame_rate_);
        ks["ry"] = lottie_angle_prop(t.rotation_y.value, notes_, frame_rate_);
        ks["or"] = lottie_vec3_prop(t.orientation.value, notes_, frame_rate_, 1);
    } else {
        ks["r"] = lottie_angle_prop(t.rotation.value, notes_, frame_rate_);
    }
    return ks;
}

Value LayerWriter::mask(const model::Mask& mask) const {
    Value m = Value::object(5);
    // A mode past the table's end is held to the last entry, so the lookup stays inside the array.
    m["mode"] = kMaskModes[std::min(static_cast<std::size_t>(mask.mode), kMaskModes.size() - 1)];
    m["inv"] = mask.inverted;
    m["pt"] = lottie_path_prop(mask.path, frame_rate_);
    m["o"] = lottie_number_prop(mask.opacity, notes_, frame_rate_, kPercent);
    m["x"] = lottie_number_prop(mask.expansion, notes_, frame_rate_, 1);
    return m;
}

void LayerWriter::content(Value& object, const model::Content& content) const {
    std::visit(platform::Overloaded{
                   [&](const model::content::Solid& solid) {
                       object["ty"] = 1;
                       object["sw"] = solid.width;
                       object["sh"] = solid.height;
                       // Lottie's solid colour is a plain string without keyframes, so an animated
                       // colour is fixed at its value at time 0.
                       object["sc"] = hex_color(animation::animated_value_at(solid.color, 0.0));
                   },
                   [&](const model::content::Image& image) {
                       object["ty"] = 2;
                       object["refId"] = "image_" + std::to_string(image.asset);
                   },
                   [&](const model::content::Precomp& precomp) {
                       object["ty"] = 0;
                       object["refId"] = "comp_" + std::to_string(precomp.comp);
                       // A composition that cannot be found leaves the layer with its "refId" but
                       // no size.
                       if (const std::size_t at = model::position_of(comps_, precomp.comp); at < comps_.size()) {
                           object["w"] = comps_[at].width;
                           object["h"] = comps_[at].height;
                       }
                   },
                   [&](const model::content::Shape& shape) {
                       object["ty"] = 4;
                       object["shapes"] = lottie_shape_items(shape.items, notes_, frame_rate_);
                   },
                   [&](const model::content::Null&) { object["ty"] = 3; },
                   [&](const model::Camera& camera) {
                       object["ty"] = 13;
                       Value pe = Value::object(2);
                       pe["a"] = 0;
                       // An "a" of 0 marks a property without keyframes, so an animated zoom is
                       // also fixed at its value at time 0.
                       pe["k"] = json_number(animation::animated_value_at(camera.zoom, 0.0));
                       object["pe"] = std::move(pe);
                   },
                   [](const auto&) {},  // the kinds that are dropped
               },
               content);
}

std::optional<Value> LayerWriter::layer(const model::Layer& layer) const {
    Value object = Value::object(20);
    // Throws for an id that was not numbered, so the layer must come from the list given to
    // `number`.
    object["ind"] = index_.at(layer.id).ind;
    object["nm"] = layer.name;
    object["ks"] = transform(layer);
    object["ddd"] = layer.three_d ? 1 : 0;
    // An in point of 1.5 s at 30 frames a second is written as 45.
    object["ip"] = json_number(layer.in_point * frame_rate_);
    object["op"] = json_number(layer.out_point * frame_rate_);
    object["st"] = json_number(layer.start * frame_rate_);
    object["sr"] = json_number(usable_stretch(layer.stretch));
    object["bm"] = lottie::lottie_blend_number(layer.blend);
    object["ao"] = 0;
    // A hidden layer is marked and not left out, so parent and matte links to it still hold.
    if (!layer.visible) object["hd"] = true;
    if (const std::optional<std::size_t> parent = parent_ind(layer)) object["parent"] = *parent;
    // Without "tp" a player takes the layer above as the matte, so both or neither.
    if (layer.matte) {
        // A matte whose source is dropped or not in the list is left out, and the layer is written
        // without one.
        if (const std::optional<std::size_t> source = written_ind(layer.matte->layer)) {
            // Lottie uses 0 for no matte, so the mode's value is moved up by one: mode 0 is
            // written as 1.
            object["tt"] = static_cast<int>(layer.matte->mode) + 1;
            object["tp"] = *source;
        }
    }
    // A player draws a matte's source as well unless it is marked; we never draw it.
    if (index_.at(layer.id).matte_source) object["td"] = 1;
    if (!layer.masks.empty()) {
        Value masks = Value::array(layer.masks.size());
        for (const model::Mask& m : layer.masks) (void)masks.push_back(mask(m));  // an array takes every element
        object["hasMask"] = true;
        object["masksProperties"] = std::move(masks);
    }
    // Effects are only noted, not written. This comes before the check of the kind, so a dropped
    // layer with effects leaves both notes.
    if (!layer.effects.empty()) notes_.emplace_back(kNoteLayerEffects);
    // The object built so far is thrown away for a dropped kind, but notes that its transform or
    // masks added stay in the list.
    if (const std::optional<std::string_view> note = dropped_kind(layer.content)) {
        notes_.emplace_back(*note);
        return std::nullopt;
    }
    content(object, layer.content);
    return object;
}

}  // namespace

std::vector<Value> write_lottie(const model::Comps& comps, const model::Layers& layers, LottieNotes& notes,
                                double frame_rate) {
    // A new writer for each call, so numbers start at 1 again in every composition and links stay
    // within one list.
    LayerWriter writer(comps, notes, frame_rate);
    writer.number(layers);
    std::vector<Value> out;
    out.reserve(layers.size());
    // Goes in the same direction as `number`, so "ind" rises through the output. Lottie lists the
    // top layer first, which is the last one in the model's list.
    for (std::size_t n = layers.size(); n-- > 0;)
        if (std::optional<Value> written = writer.layer(layers[n])) out.push_back(std::move(*written));
    return out;
}

}  // namespace exports
