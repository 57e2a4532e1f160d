// The chroma and luma keys: transparency by colour.

#include <cmath>

#include "color_steps.hpp"
#include "compositor/ops/colour.hpp"
#include "compositor/ops/stylize.hpp"
#include "rows.hpp"

namespace compositor::ops {

namespace {

struct Chroma {
    float cb, cr;
};

Chroma chroma(const Colour3& c) {
    const float y = luma709(c);
    return {(c[2] - y) / 1.8556f, (c[0] - y) / 1.5748f};
}

int dominant(const Rgb& key) {
    const int first = key.g > key.r ? 1 : 0;
    return key.b > (first == 1 ? key.g : key.r) ? 2 : first;
}

}  // namespace

void ChromaKey::apply(FloatImage& picture, const EffectContext&) const {
    const Chroma k = chroma({key.r, key.g, key.b});
    const float e0 = tolerance * 0.4f;
    const float e1 = (softness * 0.4f + tolerance * 0.4f) + 0.0001f;
    const int d = dominant(key);
    for_each_pixel(picture, [&](float* p, std::size_t, std::size_t) {
        const float a = p[3];
        if (!(a > 0)) return;
        Colour3 c = straight_open(p);
        const Chroma pc = chroma(c);
        const float dist = std::sqrt((pc.cr - k.cr) * (pc.cr - k.cr) + (pc.cb - k.cb) * (pc.cb - k.cb));
        float keep = 0;
        if (e0 >= e1) {
            keep = dist >= e0 ? 1.0f : 0.0f;
        } else {
            const float t = clamp01((dist - e0) / (e1 - e0));
            keep = (3 - 2 * t) * (t * t);
        }
        if (spill > 0) {
            const float m = (c[(d + 1) % 3] + c[(d + 2) % 3]) * 0.5f;
            if (c[d] > m) c[d] = (1 - spill) * (c[d] - m) + m;
        }
        const float na = a * keep;
        for (int i = 0; i < 3; ++i) p[i] = srgb_decode(c[i]) * na;
        p[3] = na;
    });
}

void LumaKey::apply(FloatImage& picture, const EffectContext&) const {
    const float th = clamp01(threshold);
    float s = clamp01(softness);
    if (!(s > 0.001f)) s = 0.001f;
    for_each_pixel(picture, [&](float* p, std::size_t, std::size_t) {
        const float a = p[3];
        if (!(a > 0.000001f)) return;
        const Colour3 c = straight(p);
        float keep = clamp01((luma709(c) - th) / s);
        if (invert) keep = 1 - keep;
        rejoin(c, a * keep, p);
    });
}

}  // namespace compositor::ops
