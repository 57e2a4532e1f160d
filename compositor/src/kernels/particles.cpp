// Particles: discs derived for the frame's time from their emission index alone.

#include <cmath>
#include <vector>

#include "compositor/effect_params.hpp"
#include "compositor/ops/generate.hpp"
#include "rows.hpp"
#include "units.hpp"

namespace compositor::ops {

std::uint64_t Particles::margin(const EffectContext& context) const {
    // A negative size counts as 0 and so asks for no room.
    return to_count(std::ceil(static_cast<double>(std::fmax(size, 0.0f)) * context.scale));
}

void Particles::apply(FloatImage& picture, const EffectContext& context) const {
    const std::vector<ParticleDisc> discs = emit_particles(*this, context);
    if (discs.empty()) return;
    const std::size_t width = picture.width;
    // Each band of rows has its own list of crossing discs and writes only its own rows; the discs
    // themselves are shared and only read.
    parallel_rows(picture.height, [&](std::size_t first, std::size_t last) {
        std::vector<const ParticleDisc*> crossing;
        crossing.reserve(discs.size());
        for (std::size_t y = first; y < last; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            // The discs with colour left whose squares reach this row, in emission order.
            crossing.clear();
            for (const ParticleDisc& d : discs) {
                const bool faded = d.color.r == 0 && d.color.g == 0 && d.color.b == 0 && d.color.a == 0;
                // The extra pixel leaves room for the soft edge, which ends half a pixel beyond
                // the radius.
                if (!faded && !(std::fabs(py - d.y) > d.radius + 1)) crossing.push_back(&d);
            }
            float* row = picture.samples.data() + y * width * 4;
            for (std::size_t x = 0; x < width; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                float* p = row + x * 4;
                // Later discs cover earlier ones, so the list must keep its order.
                for (const ParticleDisc* d : crossing) {
                    // A cheap test on x that spares the square root for pixels well outside the
                    // disc.
                    if (std::fabs(px - d->x) > d->radius + 1) continue;
                    const float dx = px - d->x, dy = py - d->y;
                    // Coverage with a one-pixel edge: for radius 3, a distance of 3 gives 0.5 and
                    // 3.5 gives 0.
                    const float k = clamp01(d->radius - std::sqrt(dy * dy + dx * dx) + 0.5f);
                    if (!(k > 0)) continue;
                    const float s[4] = {d->color.r * k, d->color.g * k, d->color.b * k, d->color.a * k};
                    // Premultiplied source-over, alpha included: a disc alpha of 0.5 over 0.8
                    // gives 0.5 + 0.8 × 0.5 = 0.9. The factor comes from s, so writing p channel
                    // by channel does not disturb it.
                    for (int c = 0; c < 4; ++c) p[c] = s[c] + p[c] * (1 - s[3]);
                }
            }
        }
    });
}

}  // namespace compositor::ops
