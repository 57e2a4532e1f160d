#pragma once
// The bands of the chroma and luma keys, prepared once per operation for the CPU kernels
// and the GPU passes alike.

#include "color_steps.hpp"
#include "compositor/ops/colour.hpp"
#include "compositor/ops/stylize.hpp"
#include "units.hpp"

namespace compositor {

struct Chroma {
    float cb, cr;
};

inline Chroma chroma(const Colour3& c) {
    const float y = luma709(c);
    return {(c[2] - y) / 1.8556f, (c[0] - y) / 1.5748f};
}

// Pixels whose chroma lies within `inner` of the key's go, those beyond `outer` stay;
// `dominant` is the key's strongest channel (0 red, 1 green, 2 blue), pulled towards the
// other two by `spill`. Tolerance, softness and spill are held to 0..1 (NaN gives 0).
struct ChromaBand {
    Chroma key;
    float inner, outer;
    int dominant;
    float spill;
};

inline ChromaBand chroma_band(const ops::ChromaKey& op) {
    const Rgb& k = op.key;
    const int first = k.g > k.r ? 1 : 0;
    const int dominant = k.b > (first == 1 ? k.g : k.r) ? 2 : first;
    const float inner = clampf(op.tolerance, ops::kRangeOf<&ops::ChromaKey::tolerance>) * 0.4f;
    const float softness = clampf(op.softness, ops::kRangeOf<&ops::ChromaKey::softness>);
    return {chroma({k.r, k.g, k.b}), inner, (softness * 0.4f + inner) + 0.0001f, dominant,
            clampf(op.spill, ops::kRangeOf<&ops::ChromaKey::spill>)};
}

// Luma from `threshold` up over `softness` (at least 0.001) is kept.
struct LumaBand {
    float threshold, softness;
};

inline LumaBand luma_band(const ops::LumaKey& op) {
    const float s = clampf(op.softness, ops::kRangeOf<&ops::LumaKey::softness>);
    return {clampf(op.threshold, ops::kRangeOf<&ops::LumaKey::threshold>), s > 0.001f ? s : 0.001f};
}

}  // namespace compositor
