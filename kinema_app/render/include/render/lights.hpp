#pragma once
// The lights of one evaluation in world space: every visible light layer in range at the
// reference time, its colour in linear light times its intensity, its cone as cosines.

#include <optional>
#include <vector>

#include "model/content.hpp"
#include "render/scope.hpp"

namespace render {

struct SceneLight {
    std::optional<double> reach;  // at least 1e-6
    Vec3 colour;  // linear red, green, blue, times the intensity
    Vec3 position;
    Vec3 direction;  // unit, towards the point of interest; 0 when it cannot be formed
    double cos_outer = 0;
    double cos_inner = 0;
    model::LightKind kind = model::LightKind::Point;
};

std::vector<SceneLight> scene_lights(CompEvalScope& scope, double t0);

}  // namespace render
