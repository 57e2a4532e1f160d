#pragma once
// A layer's masks combined into one coverage picture.

#include <cstdint>
#include <span>
#include <vector>

#include "animation/values.hpp"
#include "compositor/mask_paths.hpp"
#include "compositor/shared_image.hpp"
#include "model/layer.hpp"

namespace compositor {

using model::MaskMode;

// Lengths in layer units.
struct RenderMask {
    std::vector<animation::Vertex> vertices;
    bool closed = false;
    float feather = 0;
    float opacity = 1;
    float expansion = 0;
    bool inverted = false;
    MaskMode mode = MaskMode::Add;
};

// One mask's one-channel coverage and how it combines.
struct MaskCoverage {
    SharedImage coverage;
    float opacity = 1;
    MaskMode mode = MaskMode::Add;
    bool inverted = false;
};

// Each mask filled through `to_pixels` (layer units to the picture's pixels; `scale` pixels
// per layer unit), expanded and feathered, then combined in list order. A size beyond the
// largest picture (16384 × 16384 × 4 samples) gives a picture of no pixels, as it does
// for combine_masks.
SharedImage rasterize_masks(std::span<const RenderMask> masks, std::uint64_t width, std::uint64_t height,
                            const Affine& to_pixels, double scale);

// Starts from 0 when the first mask adds or takes the difference, from 1 otherwise; a
// coverage of another size is skipped. Nothing is clamped.
SharedImage combine_masks(std::uint64_t width, std::uint64_t height, std::vector<MaskCoverage> entries);

}  // namespace compositor
