#pragma once
// The camera of one sample time: the chosen camera layer's view, or a default camera
// standing 25/18 of the width in front of the composition's centre.

#include <optional>

#include "render/scope.hpp"

namespace render {

struct CameraView {
    bool depth_of_field = false;
    double focus_distance = 1;  // at least 1
    double blur = 0;  // aperture × blur level, at least 0
    Mat4 view;  // world to camera space
    Vec3 position;
    double zoom = 1;  // 1 to 10 000 000
    double centre_x = 0, centre_y = 0;
};

// The camera layer of an evaluation at reference time t0: the named active camera when it
// is a camera layer, else the last visible camera layer in range at t0.
std::optional<std::size_t> choose_camera(const model::Composition& comp, double t0);

CameraView camera_view_at(CompEvalScope& scope, std::optional<std::size_t> camera, double t);

}  // namespace render
