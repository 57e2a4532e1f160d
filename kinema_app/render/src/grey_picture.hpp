#pragma once
// The grey picture the point tracker reads, from a drawn frame.

#include "compositor/shared_image.hpp"
#include "render/point_tracker.hpp"

namespace render {

// `out` becomes the grey picture of `frame` (linear premultiplied RGBA): its luma
// (Rec. 709 weights) clamped to 0..1 and raised to 1/2.2; NaN counts as 0. Its samples are
// reused. A frame that is not RGBA of its size gives an empty picture.
void to_grey(const compositor::FloatImage& frame, GrayPicture& out);

}  // namespace render
