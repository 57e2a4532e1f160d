// The chroma and luma keys: transparency by colour.

#include <cmath>

#include "color_steps.hpp"
#include "compositor/ops/colour.hpp"
#include "compositor/ops/stylize.hpp"
#include "key_bands.hpp"
#include "rows.hpp"

namespace compositor::ops {

void ChromaKey::apply(FloatImage& picture, const EffectContext&) const {
    const ChromaBand band = chroma_band(*this);
    const Chroma k = band.key;
    const float e0 = band.inner, e1 = band.outer;
    const int d = band.dominant;
    const float pull = band.spill;
    for_each_pixel(picture, [&](float* p, std::size_t, std::size_t) {
        const float a = p[3];
        if (!(a > 0)) return;
        Colour3 c = straight_open(p);
        const Chroma pc = chroma(c);
        // Distance from the key in the cr, cb plane alone.
        const float dist = std::sqrt((pc.cr - k.cr) * (pc.cr - k.cr) + (pc.cb - k.cb) * (pc.cb - k.cb));
        float keep = 0;
        // With no width between the edges the ramp would divide by zero, so the key becomes a hard
        // cut at e0.
        if (e0 >= e1) {
            keep = dist >= e0 ? 1.0f : 0.0f;
        } else {
            const float t = clamp01((dist - e0) / (e1 - e0));
            // Smoothstep from 0 at the inner edge to 1 at the outer: t = 0.25 keeps 0.15625, t =
            // 0.5 keeps half.
            keep = (3 - 2 * t) * (t * t);
        }
        if (pull > 0) {
            // Spill is what the dominant channel has above the mean of the other two. For (0.2,
            // 0.9, 0.4) with d = 1 and pull 0.5, m is 0.3 and the channel drops to 0.6.
            const float m = (c[(d + 1) % 3] + c[(d + 2) % 3]) * 0.5f;
            if (c[d] > m) c[d] = (1 - pull) * (c[d] - m) + m;
        }
        const float na = a * keep;
        for (int i = 0; i < 3; ++i) p[i] = color_core::srgb_decode(c[i]) * na;
        p[3] = na;
    });
}

void LumaKey::apply(FloatImage& picture, const EffectContext&) const {
    const LumaBand band = luma_band(*this);
    const float th = band.threshold, s = band.softness;
    for_each_pixel(picture, [&](float* p, std::size_t, std::size_t) {
        const float a = p[3];
        if (!(a > 0.000001f)) return;
        const Colour3 c = straight(p);
        // The ramp runs from the threshold to threshold plus softness: luma 0.6 with threshold 0.5
        // and softness 0.2 keeps half.
        float keep = clamp01((luma709(c) - th) / s);
        if (invert) keep = 1 - keep;
        rejoin(c, a * keep, p);
    });
}

}  // namespace compositor::ops
