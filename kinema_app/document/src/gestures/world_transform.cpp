#include "document/gestures/world_transform.hpp"

#include <cmath>
#include <numbers>

#include "animation/animated_ops.hpp"
#include "model/edit_access.hpp"

namespace document {

namespace {

Affine2 local_transform(const model::Layer& layer, double comp_time) {
    const double t = comp_time - layer.start;
    const model::Transform3& tr = layer.transform;
    const animation::Vec3 anchor = animation::animated_value_at(tr.anchor.value, t);
    const animation::Vec3 pos = animation::animated_value_at(tr.position.value, t);
    const animation::Vec3 scale = animation::animated_value_at(tr.scale.value, t);
    const double theta = animation::animated_value_at(tr.rotation.value, t).degrees * std::numbers::pi / 180.0;
    const double cos_t = std::cos(theta);
    const double sin_t = std::sin(theta);
    Affine2 m{scale.x * cos_t, scale.x * sin_t, -scale.y * sin_t, scale.y * cos_t, 0, 0};
    m.e = pos.x - anchor.x * m.a - anchor.y * m.c;
    m.f = pos.y - anchor.x * m.b - anchor.y * m.d;
    return m;
}

}  // namespace

Affine2 layer_world_transform(const model::Comps& comps, std::uint64_t comp_id, std::uint64_t layer_id, double time) {
    const std::size_t c = model::position_of(comps, comp_id);
    if (c == comps.size()) return {};
    const model::Layers& layers = comps[c].layers;
    Affine2 m;
    std::uint64_t id = layer_id;
    for (int level = 0; level <= kMaxParentDepth; ++level) {
        const std::size_t l = model::position_of(layers, id);
        if (l == layers.size()) break;
        m = compose(local_transform(layers[l], time), m);
        if (!layers[l].parent) break;
        id = *layers[l].parent;
    }
    return m;
}

Affine2 parent_world_transform(const model::Project& project, std::uint64_t comp_id, std::uint64_t layer_id,
                               double time) {
    const std::size_t c = model::position_of(project.comps, comp_id);
    if (c == project.comps.size()) return {};
    const model::Layers& layers = project.comps[c].layers;
    const std::size_t l = model::position_of(layers, layer_id);
    if (l == layers.size() || !layers[l].parent) return {};
    return layer_world_transform(project.comps, comp_id, *layers[l].parent, time);
}

Affine2 invert_world_transform(const std::optional<Affine2>& transform) {
    if (!transform) return {};
    const Affine2& m = *transform;
    const double det = m.a * m.d - m.b * m.c;
    Affine2 inv{m.d / det, -m.b / det, -m.c / det, m.a / det, 0, 0};
    inv.e = -(inv.a * m.e + inv.c * m.f);
    inv.f = -(inv.b * m.e + inv.d * m.f);
    return inv;
}

}  // namespace document
