/*
 * Moves a mask point, a puppet pin or a shape path point by a delta at one moment. Each drag runs
 * through run_layer_gesture, which supplies the layer from a copy of the project and commits that
 * copy only if the lambda answers Done. The lambdas test the delta and the indices before they
 * write, and convert the drag's time to layer time by subtracting the layer's start.
 */
#include <cmath>
#include <utility>

#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "document/gestures/gestures.hpp"
#include "document/shape_item_path.hpp"
#include "gesture_frame.hpp"

namespace document {

using animation::Refusal;
using animation::Vec2;

namespace {

// A NaN or infinity in either coordinate would pass through the addition into the stored value.
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Moves vertex `point` of the path at layer time t, tangents kept; Nothing past its points.
Refusal move_vertex(animation::Animated<animation::Path>& path, std::size_t point, Vec2 delta, animation::Interp ease,
                    double t) {
    // A path is animated as a whole, so moving one vertex means reading the full outline at t,
    // changing that point and writing the outline back. A vertex at (10, 20) with delta (5, -5)
    // lands on (15, 15).
    animation::Path shape = animation::animated_value_at(path, t);
    if (point >= shape.vertices.size()) return Refusal::Nothing;
    Vec2& p = shape.vertices[point].point;
    p = {p.x + delta.x, p.y + delta.y};
    return animation::set_value_at_path(path, std::move(shape), ease, t);
}

}  // namespace

CommitResult drag_mask_point(DocumentSession& session, std::string_view label, const MaskPointDrag& drag,
                             EditClock::time_point now) {
    return run_layer_gesture(session, label, now, drag.layer, [&](model::Layer& layer) {
        if (!finite(drag.delta)) return Refusal::Invalid;
        if (drag.mask >= layer.masks.size()) return Refusal::Nothing;
        return move_vertex(layer.masks[drag.mask].path, drag.point, drag.delta, drag.ease,
                           drag.time - layer.start);
    });
}

CommitResult drag_puppet_pin(DocumentSession& session, std::string_view label, const PuppetPinDrag& drag,
                             EditClock::time_point now) {
    return run_layer_gesture(session, label, now, drag.layer, [&](model::Layer& layer) {
        if (!finite(drag.delta)) return Refusal::Invalid;
        if (drag.effect >= layer.effects.size()) return Refusal::Nothing;
        // Null when the effect at that index is of another kind, which is answered like a missing
        // pin.
        auto* puppet = std::get_if<model::effects::Puppet>(&layer.effects[drag.effect].effect);
        if (!puppet || drag.pin >= puppet->pins.size()) return Refusal::Nothing;
        auto& to = puppet->pins[drag.pin].to;
        const double t = drag.time - layer.start;
        // The delta adds to the value shown at t, not to the nearest key, so the pin moves from
        // where it stands at that moment.
        const Vec2 v = animation::animated_value_at(to, t);
        return animation::set_value_at_vec2(to, Vec2{v.x + drag.delta.x, v.y + drag.delta.y}, drag.ease, t);
    });
}

CommitResult drag_shape_point(DocumentSession& session, std::string_view label, const ShapePointDrag& drag,
                              EditClock::time_point now) {
    return run_layer_gesture(session, label, now, drag.layer, [&](model::Layer& layer) {
        if (!finite(drag.delta)) return Refusal::Invalid;
        auto* shape = std::get_if<model::content::Shape>(&layer.content);
        if (!shape) return Refusal::NotShape;
        auto* list = list_holding_item(shape->items, drag.item);
        // drag.item is a route through nested lists, and its last entry is the index in the
        // innermost one. The list is tested first, so that index is not read without one.
        auto* item = list ? std::get_if<model::shape::Path>(&(*list)[drag.item.back()].v) : nullptr;
        if (!item) return Refusal::Nothing;
        return move_vertex(item->path, drag.point, drag.delta, drag.ease, drag.time - layer.start);
    });
}

}  // namespace document
