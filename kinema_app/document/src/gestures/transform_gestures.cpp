/*
 * Turns drag input into new transform values, written at the time the drag names. The work runs in
 * lambdas handed to run_gesture or run_layer_gesture, which get back Refusal::Done or the reason
 * for stopping. Moves, pivot drags and key drags go through shift_xy, while resize, rotate and
 * orbit write their property directly. Apart from resize, the drags build on the value animated at
 * that moment, so their input is the change since the previous call.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "animation/animated_ops.hpp"
#include "animation/key_value_services.hpp"
#include "document/gestures/gestures.hpp"
#include "document/gestures/shift_xy.hpp"
#include "document/editable_layer.hpp"
#include "gesture_frame.hpp"

namespace document {

using animation::Refusal;
using animation::Vec2;
using animation::Vec3;

namespace {

// Properties are keyed from the layer's start: with a start of 2, composition time 5 is layer time
// 3.
double layer_time(const model::Layer& layer, double comp_time) { return comp_time - layer.start; }

}  // namespace

Refusal shift_xy(model::Prop<Vec3>& prop, Vec2 delta, animation::Interp ease, double t) {
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return Refusal::Invalid;
    // The delta is added to the value animated at t, and z passes through: (10, 20, 5) shifted by
    // (3, -4) becomes (13, 16, 5).
    const Vec3 v = animation::animated_value_at(prop.value, t);
    return animation::set_value_at_vec3(prop.value, Vec3{v.x + delta.x, v.y + delta.y, v.z}, ease, t);
}

CommitResult drag_move_layers(DocumentSession& session, std::string_view label, const MoveLayersDrag& drag,
                              EditClock::time_point now) {
    return run_gesture(session, label, now, [&](model::Comps& comps, std::uint64_t comp) {
        for (const MovedLayer& moved : drag.layers) {
            const EditableLayer found = find_editable_layer(comps, comp, moved.layer);
            if (!found.layer) return found.refusal;
            // Position lives in the parent's space, so the drag is taken back through each layer's
            // own parent matrix; one without an inverse refuses the drag.
            const std::optional<Vec2> delta = inverse_linear_apply(moved.parent_world, drag.delta);
            if (!delta) return Refusal::Invalid;
            const Refusal set =
                shift_xy(found.layer->transform.position, *delta, drag.ease, layer_time(*found.layer, drag.time));
            if (set != Refusal::Done) return set;
        }
        return Refusal::Done;
    });
}

CommitResult drag_move_pivot(DocumentSession& session, std::string_view label, const MovePivotDrag& drag,
                             EditClock::time_point now) {
    return run_layer_gesture(session, label, now, drag.layer, [&](model::Layer& layer) {
        model::Transform3& tr = layer.transform;
        const double t = layer_time(layer, drag.time);
        const std::optional<Vec2> own = inverse_linear_apply(drag.world, drag.delta);
        const std::optional<Vec2> in_parent = inverse_linear_apply(drag.parent_world, drag.delta);
        // Both deltas are known before the first write, so a failed inverse changes neither
        // property. Shifting the two together keeps the picture in place: with a world that
        // doubles sizes under an unscaled parent, a drag of 10 moves the anchor by 5 and the
        // position by 10.
        if (!own || !in_parent) return Refusal::Invalid;
        const Refusal anchor = shift_xy(tr.anchor, *own, drag.ease, t);
        if (anchor != Refusal::Done) return anchor;
        return shift_xy(tr.position, *in_parent, drag.ease, t);
    });
}

CommitResult drag_resize_layer(DocumentSession& session, std::string_view label, const ResizeDrag& drag,
                               EditClock::time_point now) {
    return run_layer_gesture(session, label, now, drag.layer, [&](model::Layer& layer) {
        auto& scale = layer.transform.scale.value;
        const double t = layer_time(layer, drag.time);
        const double z = animation::animated_value_at(scale, t).z;
        // Scaling from the start value keeps repeated calls from compounding: from 100, factors
        // 1.1 and then 1.2 give 110 and 120, not 132.
        const Vec3 next{drag.start_scale.x * drag.factor, drag.start_scale.y * drag.factor, z};
        return animation::set_value_at_vec3(scale, next, drag.ease, t);
    });
}

CommitResult drag_rotate_layer(DocumentSession& session, std::string_view label, const RotateDrag& drag,
                               EditClock::time_point now) {
    return run_layer_gesture(session, label, now, drag.layer, [&](model::Layer& layer) {
        auto& rotation = layer.transform.rotation.value;
        const double t = layer_time(layer, drag.time);
        const double now_degrees = animation::animated_value_at(rotation, t).degrees;
        return animation::set_value_at_angle(rotation, animation::Angle{now_degrees + drag.degrees}, drag.ease, t);
    });
}

CommitResult drag_orbit_camera(DocumentSession& session, std::string_view label, const OrbitDrag& drag,
                               EditClock::time_point now) {
    return run_layer_gesture(session, label, now, drag.layer, [&](model::Layer& layer) {
        const auto* camera = std::get_if<model::Camera>(&layer.content);
        if (!camera) return Refusal::Nothing;
        const double t = layer_time(layer, drag.time);
        const Vec3 p = animation::animated_value_at(camera->point_of_interest, t);
        auto& position = layer.transform.position.value;
        const Vec3 c = animation::animated_value_at(position, t);
        const Vec3 d{c.x - p.x, c.y - p.y, c.z - p.z};
        // The floor of 1 avoids 0 / 0 below when camera and target coincide.
        const double r = std::max(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1.0);
        // Yaw 0 is the negative z side of the target: from (0, 0, -100) around the origin, a yaw
        // of pi / 2 leads to (100, 0, 0).
        const double yaw = std::atan2(d.x, -d.z) + drag.yaw;
        // Clamped before the drag is added too, so a camera past the limit answers at once to a
        // drag back.
        const double pitch0 = std::clamp(std::asin(d.y / r), -kMaxOrbitPitch, kMaxOrbitPitch);
        const double pitch = std::clamp(pitch0 + drag.pitch, -kMaxOrbitPitch, kMaxOrbitPitch);
        const Vec3 next{p.x + std::sin(yaw) * std::cos(pitch) * r, p.y + std::sin(pitch) * r,
                        p.z - std::cos(yaw) * std::cos(pitch) * r};
        return animation::set_value_at_vec3(position, next, drag.ease, t);
    });
}

CommitResult drag_position_key(DocumentSession& session, std::string_view label, const PositionKeyDrag& drag,
                               EditClock::time_point now) {
    return run_layer_gesture(session, label, now, drag.layer, [&](model::Layer& layer) {
        // Delta and key_time are used unconverted, so they must already be in the parent's space
        // and in layer time.
        return shift_xy(layer.transform.position, drag.delta, drag.ease, drag.key_time);
    });
}

}  // namespace document
