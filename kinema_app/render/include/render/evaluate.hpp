#pragma once
// A composition at a list of times becomes a frame description: expression values are
// prepared, the camera and lights chosen, every layer that takes part evaluated (with its
// echo copies), and runs of 3D layers ordered by depth. Nested compositions recurse one
// level deeper each; past 16 levels, or once the frame's work budget is spent, the
// evaluation fails.

#include <span>
#include <vector>

#include "model/render_error.hpp"
#include "platform/expected.hpp"
#include "render/camera.hpp"
#include "render/context.hpp"
#include "render/lights.hpp"
#include "render/scope.hpp"

namespace render {

using compositor::EvaluatedLayer;

inline constexpr int kMaxNesting = 16;

tl::expected<EvaluatedFrame, model::RenderError> evaluate_composition(EvaluationEnv& env,
                                                                      const model::Composition& comp,
                                                                      std::span<const double> times, int depth);

// One document layer at its sample times: no record (nothing to draw), one, or a carrier
// and the layer. `views` has one entry per time.
tl::expected<std::vector<EvaluatedLayer>, model::RenderError> evaluate_layer(
    EvaluationEnv& env, CompEvalScope& scope, std::size_t position, std::span<const double> times,
    std::span<const CameraView> views, std::span<const SceneLight> lights, bool visible, int depth);

// A fresh id for echo copy k of a layer; its two top bits are set.
std::uint64_t echo_copy_id(std::uint64_t id, std::uint64_t k);

}  // namespace render
