/*
 * Rewrites a layer's transform around its bounding box, either scaling the box to fit the
 * composition or resetting the transform. Both edits find an editable layer first and pass on the
 * refusal if there is none. They then put the anchor at the box's centre and the position at the
 * composition's centre, which centres the layer.
 */
#include "editor/commands/transform_box_edits.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "document/editable_layer.hpp"

namespace editor::commands {

using animation::Angle;
using animation::Refusal;
using animation::Vec3;

namespace {

template <class T>
void set_constant(model::Prop<T>& prop, T value) {
    prop.value = std::move(value);
    // The expression goes too, so the constant is all the property holds.
    prop.expr.reset();
}

// The layer an edit rewrites, with the composition's size; null when `refusal` says why not.
struct Placed {
    model::Layer* layer = nullptr;
    Refusal refusal = Refusal::Done;
    double width = 0, height = 0;

    Vec3 comp_centre() const { return {width / 2, height / 2, 0}; }
};

Placed find_placed(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id) {
    const document::EditableLayer found = document::find_editable_layer(comps, comp_id, layer_id);
    if (!found.layer) return {nullptr, found.refusal};
    // Looked up only once the layer is found, so the composition is known to exist and the index
    // is valid.
    const model::Composition& comp = comps[model::position_of(comps, comp_id)];
    return {found.layer, Refusal::Done, static_cast<double>(comp.width), static_cast<double>(comp.height)};
}

Vec3 centre(const document::LayerBox& box) { return {(box.a.x + box.b.x) / 2, (box.a.y + box.b.y) / 2, 0}; }

}  // namespace

Refusal fit_layer_to_comp(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                          document::LayerBox box) {
    const Placed found = find_placed(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    const double w = box.b.x - box.a.x;
    const double h = box.b.y - box.a.y;
    // Rejects empty, inverted, NaN and infinite boxes before the divisions below and before
    // anything is written.
    if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) return Refusal::Nothing;
    const double sx = found.width / w;
    const double sy = found.height / h;
    // The smaller ratio keeps the whole box in view. A 400 by 100 box in a 1920 by 1080
    // composition gives 4.8 and 10.8, so it is scaled by 4.8 to 1920 by 480.
    const double s = std::min(sx, sy);
    model::Transform3& tr = found.layer->transform;
    set_constant(tr.anchor, centre(box));
    set_constant(tr.position, found.comp_centre());
    set_constant(tr.scale, Vec3{s, s, 1});
    set_constant(tr.rotation, Angle{0});
    return Refusal::Done;
}

Refusal reset_layer_transform(model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id,
                              document::LayerBox box) {
    const Placed found = find_placed(comps, comp_id, layer_id);
    if (!found.layer) return found.refusal;
    model::Transform3& tr = found.layer->transform;
    // set_constant would drop the position's expression, so it is taken out first and put back
    // afterwards. The other properties lose theirs.
    auto position_expr = std::move(tr.position.expr);
    set_constant(tr.anchor, centre(box));
    set_constant(tr.position, found.comp_centre());
    tr.position.expr = std::move(position_expr);
    set_constant(tr.scale, Vec3{1, 1, 1});
    set_constant(tr.orientation, Vec3{0, 0, 0});
    set_constant(tr.rotation, Angle{0});
    set_constant(tr.rotation_x, Angle{0});
    set_constant(tr.rotation_y, Angle{0});
    set_constant(tr.opacity, 1.0);
    return Refusal::Done;
}

}  // namespace editor::commands
