#pragma once
// Numbers that some operations prepare from their payload before any pixel is touched.
// The CPU kernels and the GPU passes of these operations read the same records, so both
// renderers draw alike. All are pure and never fail.

#include <array>
#include <optional>
#include <vector>

#include "compositor/effect_context.hpp"
#include "compositor/ops/distort.hpp"
#include "compositor/ops/generate.hpp"
#include "compositor/ops/reveal.hpp"

namespace compositor {

using ParamRow = std::array<float, 4>;

// `b` holds the seed's bits for blocks.
struct WipeParams {
    float mode = 0, completion = 0, a = 0, b = 0;
    float anchor_x = 0, anchor_y = 0, direction_x = 0, direction_y = 0;
};

// Linear: `a` is the front's distance from the layer box's centre along `direction`, `b`
// the feather (pixels, at least 1). Radial: `a` is the start in 0..360, `anchor` the
// centre. Blocks: `a` is the cell (pixels, at least 1), `anchor` the box's corner. A form
// with a number that is not finite keeps every pixel until the completion reaches 1.
WipeParams wipe_params(const ops::Wipe& wipe, const EffectContext& context, std::size_t width, std::size_t height);

// The output-to-source map of picture pixels: (m00, m01, m02, opacity), (m10, m11, m12,
// valid), (m20, m21, m22, 0). Twelve zeros when the map folds the picture flat.
using MapRows = std::array<ParamRow, 3>;

// The inverse of the projective map that takes the layer box onto the four corners.
MapRows corner_pin_params(const ops::CornerPin& pin, const EffectContext& context, std::size_t width,
                          std::size_t height);

// The inverse of q = position + scale × R(rotation) × (p − anchor), in pixels.
MapRows reposition_params(const ops::Reposition& move, const EffectContext& context);

// The first pins up to the project's bound in pixels, or none when none of them has moved
// by 0.0001 layer units on an axis.
std::optional<std::vector<ops::PuppetPin>> puppet_params(const std::vector<ops::PuppetPin>& pins,
                                                         const EffectContext& context);

// Row 0: look number, the layer origin in pixels, the radial flag; row 1: the layer box
// (sides at least 1); then the look's own rows.
std::vector<ParamRow> paint_params(const ops::Paint& paint, const EffectContext& context, std::size_t width,
                                   std::size_t height);

// One disc of the particles: centre and radius in pixels, premultiplied colour.
struct ParticleDisc {
    float x = 0, y = 0, radius = 0, unused = 0;
    Rgba color;
};

// The particles alive at the payload's time, oldest first: at most the 2000 newest ones,
// whatever the rate and life ask for.
std::vector<ParticleDisc> emit_particles(const ops::Particles& particles, const EffectContext& context);

// Rows: (x0, y0, digit height, cell width), the colour, the hour and minute digits, the
// second and frame digits.
std::array<ParamRow, 4> timecode_params(const ops::Timecode& timecode, const EffectContext& context);

}  // namespace compositor
