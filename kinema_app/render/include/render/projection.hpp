#pragma once
// 3D layers brought back to the composition's plane: each sample time's plane is
// projected through that time's camera; when every projection is affine within 0.05
// pixel the affines place the layer like a 2D one, otherwise the layer is drawn flat once
// and warped into place by a `Warped` source. Lights falling on the layer's centre become
// a curves effect, the camera's depth of field a blur.

#include <span>
#include <variant>
#include <vector>

#include "compositor/evaluated_frame.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"
#include "platform/geometry/affine.hpp"
#include "render/camera.hpp"
#include "render/lights.hpp"
#include "render/warped.hpp"

namespace render {

using compositor::EvaluatedLayer;

struct ProjectionInput {
    std::span<const Mat4> content;  // content to world, one per sample time
    std::span<const CameraView> views;
    std::span<const SceneLight> lights;
    std::span<const double> local_times;
    double width = 0, height = 0;  // the content's size
    model::Material material;
    const model::Composition* comp = nullptr;
    double t0 = 0;
    FlatRenderer render_flat;
};

// The plane-to-image mapping of content matrix `c` seen through `view`.
Mat3 plane_homography(const Mat4& c, const CameraView& view);

// The layer's lighting curves and depth-of-field blur are appended to `layer.effects`; the
// result is one affine per sample time, or the finished layer on a `Warped` source.
std::variant<std::vector<platform::geometry::Affine>, EvaluatedLayer> project_layer(const ProjectionInput& in,
                                                                                    EvaluatedLayer& layer);

}  // namespace render
