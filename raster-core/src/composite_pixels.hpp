#pragma once
// The per-pixel steps of layer compositing on premultiplied pictures with alpha last.

#include <cstdint>
#include <optional>
#include <vector>

#include "pictures/float_image.hpp"
#include "raster-core/blend.hpp"
#include "raster-core/pixel_rect.hpp"

namespace raster_core {

// Dissolve's threshold in [0, 1) for a canvas position: the same in every rectangle.
float dissolve_threshold(std::uint32_t x, std::uint32_t y);

// Lays `layer` (strength m, covering `rect`) onto `accumulated` with the blend mode.
void composite_onto(pictures::FloatImage& accumulated, const pictures::FloatImage& layer, BlendMode mode,
                    ColorMode model, float m, const PixelRect& rect);

// Blends a clipped layer into its base's pixels; the base's alpha never changes.
void blend_clipped(pictures::FloatImage& base, const pictures::FloatImage& layer, BlendMode mode, ColorMode model,
                   float m);

// Every sample of `accumulated` moves towards `target` by m, or m × coverage.
void mix_toward(pictures::FloatImage& accumulated, const pictures::FloatImage& target, float m,
                const std::optional<std::vector<float>>& coverage);

}  // namespace raster_core
