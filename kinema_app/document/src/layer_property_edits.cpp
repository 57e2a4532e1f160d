/*
 * Edits one property of one layer: a solid's size, time remapping, the pivot or the text. The
 * functions look the layer up with find_editable_layer, hand back its refusal when there is no
 * layer, and return Done on success. Checks that can refuse come before the first change to the
 * layer, so a refused edit leaves it untouched; keep that order when adding a step. A `time`
 * argument is turned into layer time by subtracting the layer's start before animated values or
 * text keys are looked up.
 */
#include "document/layer_property_edits.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "animation/kind_functions.hpp"
#include "animation/total_order.hpp"
#include "document/layer_builders.hpp"
#include "document/editable_layer.hpp"
#include "model/new_layer.hpp"
#include "platform/utf8.hpp"

namespace document {

using animation::Refusal;

namespace {

// A side that is not being set passes whatever its number is, so callers may leave any value
// there.
bool side_ok(bool set, std::uint32_t side) { return !set || (side >= 1 && side <= model::kMaxSolidSide); }

animation::Key<double> remap_key(double time, double value) {
    animation::Key<double> key;
    key.time = time;
    key.value = value;
    return key;  // linear both ways, default eases, no tangents
}

}  // namespace

Refusal set_solid_size(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, bool set_width,
                       std::uint32_t width, bool set_height, std::uint32_t height) {
    if (!side_ok(set_width, width) || !side_ok(set_height, height)) return Refusal::Invalid;
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    auto* solid = std::get_if<model::content::Solid>(&found.layer->content);
    if (!solid) return Refusal::Nothing;

    // The old sides are read before they are overwritten, because the pivot is rescaled by new
    // side over old side.
    const double w0 = solid->width;
    const double h0 = solid->height;
    if (set_width) solid->width = width;
    if (set_height) solid->height = height;

    auto& anchor = found.layer->transform.anchor.value;
    // A pivot with keys is left as it is; the resize itself has already been made and counts as
    // done.
    if (animation::animated_has_keys(anchor)) return Refusal::Done;
    const animation::Vec3 old = animation::animated_value_at(anchor, 0.0);
    // Keeps the pivot at the same relative spot. A 100 by 50 solid with its pivot at (50, 25) that
    // is widened to 200 gets 50 * 200 / 100 = 100 for x and keeps 25 for y. The floor of 1 guards
    // against an old side of 0.
    anchor =
        animation::Vec3{old.x * solid->width / std::max(w0, 1.0), old.y * solid->height / std::max(h0, 1.0), old.z};
    return Refusal::Done;
}

Refusal toggle_time_remap(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, bool on) {
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    model::Layer& layer = *found.layer;
    if (!on) {
        layer.time_remap.reset();
        return Refusal::Done;
    }
    // Turning it on twice keeps the present track, so edited keys are not replaced by the default
    // pair.
    if (layer.time_remap) return Refusal::Done;

    // Two keys map the layer's in and out points to source time at the present speed and
    // direction. With start 2, in point 3, out point 7 and stretch 2, a is 1 and b is 5, giving
    // source times 0.5 and 2.5; a reversed layer swaps those values. The floor on the stretch
    // prevents division by zero or by a negative number.
    const double a = layer.in_point - layer.start;
    const double b = layer.out_point - layer.start;
    const double s = std::max(layer.stretch, 1e-6);
    const double va = (layer.reversed ? b : a) / s;
    const double vb = (layer.reversed ? a : b) / s;
    auto track = animation::track_from_keys_number({remap_key(a, va), remap_key(b, vb)});
    if (!track) return Refusal::Invalid;
    layer.time_remap = model::Prop<double>{animation::Animated<double>(std::move(*track)), std::nullopt};
    return Refusal::Done;
}

// Puts the pivot at the centre of the box and moves the position to make up for it, so the layer
// does not jump at `time`. The make-up is worked out from the values at that one moment.
Refusal move_pivot_to_box(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, LayerBox box,
                          double time, animation::Interp interp) {
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    model::Transform3& tr = found.layer->transform;
    const double t = time - found.layer->start;

    const animation::Vec3 anchor = animation::animated_value_at(tr.anchor.value, t);
    const animation::Vec3 scale = animation::animated_value_at(tr.scale.value, t);
    const double theta = animation::animated_value_at(tr.rotation.value, t).degrees * std::numbers::pi / 180.0;
    const animation::Vec3 pos = animation::animated_value_at(tr.position.value, t);

    const double cx = (box.a.x + box.b.x) / 2;
    const double cy = (box.a.y + box.b.y) / 2;
    // The pivot's shift is scaled first and then rotated, as the layer's own points are. A shift
    // of (10, 0) at scale 2 and a rotation of 90 degrees becomes (20, 0) and then (0, 20), which
    // is added to the position.
    const double dx = (cx - anchor.x) * scale.x;
    const double dy = (cy - anchor.y) * scale.y;
    const animation::Vec3 new_pos{pos.x + std::cos(theta) * dx - std::sin(theta) * dy,
                                  pos.y + std::sin(theta) * dx + std::cos(theta) * dy, pos.z};

    // The position is set on a copy first so that a refusal leaves the layer as it was.
    auto position = tr.position.value;
    const Refusal set = animation::set_value_at_vec3(position, new_pos, interp, t);
    if (set != Refusal::Done) return set;
    tr.anchor.value = animation::Vec3{cx, cy, anchor.z};
    tr.position.value = std::move(position);
    return Refusal::Done;
}

Refusal set_text_at_time(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, std::string_view text,
                         double time) {
    const std::string new_text(platform::utf8_prefix(text, model::kMaxTextChars));
    const EditableLayer found = find_editable_layer(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    model::Layer& layer = *found.layer;
    auto* content = std::get_if<model::TextLayer>(&layer.content);
    if (!content) return Refusal::NotText;
    const double t = time - layer.start;

    if (!content->keys.empty()) {
        auto& keys = content->keys;
        const model::TextKey* shown = model::shown_text_key(*content, t);
        // A key within a millionth of a second of `t` counts as the same key and has its text
        // replaced, so no near-duplicate is added. `shown` is a const pointer into the key array,
        // and subtracting data() gives the index for writing. This path also works when the track
        // is full.
        if (shown && std::abs(shown->time - t) <= 1e-6) {
            keys[static_cast<std::size_t>(shown - keys.data())].text = new_text;
            return Refusal::Done;
        }
        if (keys.size() >= model::kMaxTextKeys) return Refusal::Invalid;
        keys.push_back(model::TextKey{t, new_text});
        // The new key was appended at the end, so the sort restores the time order of the keys.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& x, const auto& y) { return animation::total_order_less(x.time, y.time); });
        return Refusal::Done;
    }
    // Must run before the text is overwritten, because it compares the name with the one derived
    // from the old text. A layer named "Hello" with the text "Hello" is renamed along with the
    // text; one named by hand keeps its name. Keyed text returns earlier and leaves the name
    // alone.
    const bool name_follows = layer.name.empty() || layer.name == text_layer_name(content->text);
    if (name_follows) layer.name = text_layer_name(new_text);
    content->text = new_text;
    return Refusal::Done;
}

}  // namespace document
