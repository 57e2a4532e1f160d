#pragma once
// The time at which a layer's own timeline (a nested composition, a video) is read at a
// composition time: its time remap (expression applied) when it has one, else layer time
// over the stretch, counted back from the duration when reversed.

#include "render/scope.hpp"

namespace render {

double layer_local_time(CompEvalScope& scope, std::size_t position, bool duration_known, double t, double duration);

}  // namespace render
