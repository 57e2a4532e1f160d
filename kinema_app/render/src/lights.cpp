/*
 * Collects the lights of a composition at one time as records in world space. scene_lights picks
 * the layers, and light_record samples the animated values of each and places it through the layer
 * matrices. Numbers that are not finite get a fallback before they are clamped, since a clamp lets
 * NaN through.
 */
#include "render/lights.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "animation/kind_functions.hpp"
#include "color-core/srgb.hpp"
#include "render/timing.hpp"
#include "render/world_matrix.hpp"

namespace render {

namespace {

double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// A colour component clamped to 0..1 (not finite: 0) in linear light, decoded as the
// compositor decodes colours.
double linear_component(double c) {
    return color_core::srgb_decode(static_cast<float>(std::clamp(finite_or(c, 0.0), 0.0, 1.0)));
}

SceneLight light_record(CompEvalScope& scope, std::size_t position, const model::Light& light, double t0) {
    const model::Layer& layer = scope.layer(position);
    // The light's animated values are read in the layer's own time, whereas layer_world_matrix
    // takes the composition time t0.
    const double lt = t0 - layer.start;
    SceneLight s;
    s.kind = light.kind;
    if (light.reach) s.reach = std::max(finite_or(animation::animated_value_at_number(*light.reach, lt), 1e-6), 1e-6);

    const auto colour = animation::animated_value_at_color(light.color, lt);
    const double intensity =
        std::clamp(finite_or(animation::animated_value_at_number(light.intensity, lt), 1.0), 0.0, 100.0);
    // Intensity multiplies the decoded colour, so doubling it doubles the linear light.
    s.colour = {linear_component(colour.r) * intensity, linear_component(colour.g) * intensity,
                linear_component(colour.b) * intensity};

    s.position = translation_of(layer_world_matrix(scope, position, t0));
    const Vec3 raw = animation::animated_value_at_vec3(light.point_of_interest, lt);
    Vec3 poi{finite_or(raw.x, 0), finite_or(raw.y, 0), finite_or(raw.z, 0)};
    // The point of interest lies in the parent's space, so the parent's matrix carries it to the
    // world, not the layer's own. If no parent is found it already counts as a world position.
    if (layer.parent) {
        if (const auto parent = scope.position_of(*layer.parent)) {
            poi = transform_point(layer_world_matrix(scope, *parent, t0), poi);
        }
    }
    const Vec3 d{poi.x - s.position.x, poi.y - s.position.y, poi.z - s.position.z};
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A light sitting on its point of interest has no direction to compute and keeps the record's
    // default.
    if (std::isfinite(length) && length != 0) s.direction = {d.x / length, d.y / length, d.z / length};

    const double cone =
        std::clamp(finite_or(animation::animated_value_at_number(light.cone_angle, lt), 90.0), 0.0, 180.0);
    const double h = cone * std::numbers::pi / 180 / 2;
    const double feather =
        std::clamp(finite_or(animation::animated_value_at_number(light.cone_feather, lt), 0.5), 0.0, 1.0);
    s.cos_outer = std::cos(h);
    // A cone of 90° with feather 0.5 has its outer edge at 45° and its inner at 22.5°, cosines
    // 0.707 and 0.924. Feather 0 makes the two equal.
    s.cos_inner = std::cos(h * (1 - feather));
    return s;
}

}  // namespace

std::vector<SceneLight> scene_lights(CompEvalScope& scope, double t0) {
    std::vector<SceneLight> out;
    for (std::size_t i = 0; i < scope.comp.layers.size(); ++i) {
        const model::Layer& layer = scope.layer(i);
        const auto* light = std::get_if<model::Light>(&layer.content);
        if (!light || !layer.visible || !takes_part_at(layer, t0)) continue;
        out.push_back(light_record(scope, i, *light, t0));
    }
    return out;
}

}  // namespace render
