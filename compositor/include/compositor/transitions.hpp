#pragma once
// Two rendered pictures mixed by a transition at a progress: `from` at 0, `to` at 1.

#include "compositor/shared_image.hpp"
#include "model/scene/source.hpp"

namespace compositor {

using model::scene::Transition;

// Progress that is not finite counts as 0, others are clamped to 0..1. A `from` of no
// width, or a `to` of another size, gives a copy of `from`. Both are four-channel,
// linear, premultiplied; rows run on the worker pool.
FloatImage mix_transition(const Transition& transition, const FloatImage& from, const FloatImage& to, float progress);

struct Sample4 {
    float r = 0, g = 0, b = 0, a = 0;
};

// The picture at (x, y) in pixel units, pixel centres at half pixels, reading 0 outside.
Sample4 sample_bilinear(const FloatImage& picture, double x, double y);

}  // namespace compositor
