/*
 * Picks the camera a composition is seen through and evaluates it at one time into a view matrix,
 * position, zoom and depth-of-field values. The choice is a layer position, or none, which
 * camera_view_at then answers with a default view.
 */
#include "render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "animation/kind_functions.hpp"
#include "render/timing.hpp"
#include "render/world_matrix.hpp"

namespace render {

std::optional<std::size_t> choose_camera(const model::Composition& comp, double t0) {
    const auto& layers = comp.layers;
    if (comp.active_camera) {
        // A named active camera is used even when hidden or outside its span; an id that is
        // missing or not a camera falls through to the search below.
        const auto it = std::find_if(layers.begin(), layers.end(),
                                     [&](const model::Layer& l) { return l.id == *comp.active_camera; });
        if (it != layers.end() && std::holds_alternative<model::Camera>(it->content)) {
            return std::size_t(it - layers.begin());
        }
    }
    // Searches from the end, so the last visible camera in the list at t0 wins.
    for (std::size_t i = layers.size(); i-- > 0;) {
        const auto& l = layers[i];
        if (std::holds_alternative<model::Camera>(l.content) && l.visible && takes_part_at(l, t0)) return i;
    }
    return std::nullopt;
}

CameraView camera_view_at(CompEvalScope& scope, std::optional<std::size_t> camera, double t) {
    CameraView v;
    v.centre_x = scope.comp.width / 2.0;
    v.centre_y = scope.comp.height / 2.0;
    const model::Camera* cam = camera ? std::get_if<model::Camera>(&scope.layer(*camera).content) : nullptr;
    if (!cam) {
        // The default camera faces the centre from a distance equal to its zoom: for 1920 × 1080,
        // z is about 2666.67 and the position (960, 540, -2666.67).
        const double w = scope.comp.width, h = scope.comp.height, z = 1.3888888888888888 * w;
        v.view = translation({-w / 2, -h / 2, z});
        v.position = {w / 2, h / 2, -z};
        v.zoom = z;
        return v;
    }
    // The camera's own properties are read at layer time, while the world matrix takes composition
    // time.
    const double lt = t - scope.layer(*camera).start;
    const Mat4 world = layer_world_matrix(scope, *camera, t);
    if (cam->depth_of_field) {
        const double f = animation::animated_value_at_number(cam->focus_distance, lt);
        const double b = animation::animated_value_at_number(cam->aperture, lt) *
                         animation::animated_value_at_number(cam->blur_level, lt);
        // Finiteness is tested first because NaN would not be reliably caught by max or clamp.
        v.focus_distance = std::isfinite(f) ? std::max(f, 1.0) : 1.0;
        v.blur = std::isfinite(b) ? std::max(b, 0.0) : 0.0;
        v.depth_of_field = true;
    }
    const double zoom = animation::animated_value_at_number(cam->zoom, lt);
    v.zoom = std::clamp(std::isfinite(zoom) ? zoom : 1.0, 1.0, 10000000.0);
    // The world matrix places the camera in the composition; its inverse brings the composition
    // into camera space.
    v.view = inverse_or_identity(world);
    v.position = translation_of(world);
    return v;
}

}  // namespace render
