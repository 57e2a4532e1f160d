// A colour look-up table mixed with the input by an amount.

#include <optional>

#include "color-core/apply_lut.hpp"
#include "color_steps.hpp"
#include "compositor/ops/colour.hpp"
#include "rows.hpp"

namespace compositor::ops {

void Lut::apply(FloatImage& picture, const EffectContext&) const {
    if (!(amount > 0) || !lut) return;
    // The table is checked once, before any pixel changes, so one that fails the check leaves the
    // whole picture as it was.
    const std::optional<color_core::CheckedLut> checked = color_core::CheckedLut::check(*lut);
    if (!checked) return;
    const color_core::CheckedLut& table = *checked;
    for_each_pixel(picture, [&](float* p, std::size_t, std::size_t) {
        const float a = p[3];
        if (!(a > 0)) return;
        if (!perceptual) {
            const color_core::Rgb c{p[0] / a, p[1] / a, p[2] / a};
            const color_core::Rgb o = table.apply(c);
            // The mix is done on straight colour and alpha is multiplied back last: 0.2 mapped to
            // 0.6 with amount 0.25 gives 0.3 before alpha.
            for (int k = 0; k < 3; ++k) p[k] = ((o[k] - c[k]) * amount + c[k]) * a;
            return;
        }
        // Here both the look-up and the mix work on encoded colour, which rejoin_open turns back.
        const Colour3 c = straight_open(p);
        const color_core::Rgb o = table.apply(c);
        Colour3 m{};
        for (int k = 0; k < 3; ++k) m[k] = (o[k] - c[k]) * amount + c[k];
        rejoin_open(m, p);
    });
}

}  // namespace compositor::ops
