#pragma once
// Mask outlines as curve paths and their coverage in a picture's pixels.

#include <cstdint>
#include <span>

#include "animation/values.hpp"
#include "compositor/shared_image.hpp"
#include "model/vector/geometry.hpp"

namespace compositor {

using model::vector::Affine;
using model::vector::BezierPath;

// Moves to the first vertex, then a cubic between two vertices when either tangent that
// meets there is not zero (NaN counts as not zero), a line otherwise; a closed outline
// returns to the first vertex and closes.
BezierPath path_from_vertices(std::span<const animation::Vertex> vertices, bool closed);

// The path itself when its outline through the transform is finite and below 10^7 in
// every coordinate; the empty path otherwise.
BezierPath transform_path_checked(BezierPath path, const Affine& transform);

// The anti-aliased coverage (one channel, multiples of 1/255) of the path filled by the
// non-zero rule through the transform. A positive expansion also strokes the outline
// `2 × expansion` pixels wide; a negative one takes such a stroke away. Sizes outside
// 1..16384 give zero coverage, each side cut to 16384.
FloatImage fill_path_coverage(std::uint64_t width, std::uint64_t height, const BezierPath& path,
                              const Affine& transform, double expansion);

// The coverage of the path's outline stroked `stroke_width` pixels wide, with round joins
// and caps; sizes as for fill_path_coverage, and zero coverage where no canvas can be made.
FloatImage stroke_path_coverage(std::uint64_t width, std::uint64_t height, const BezierPath& path, double stroke_width);

}  // namespace compositor
