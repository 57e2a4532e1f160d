/*
 * Divides colour by alpha in place, for interleaved samples whose last channel is alpha, which
 * itself stays unchanged. Pixels with zero or full alpha are skipped, and so are samples after the
 * last whole pixel. `channels` must be at least 1.
 */
#include "pictures/unpremultiply.hpp"

#include <algorithm>

namespace pictures {

void unpremultiply_u8(std::span<std::uint8_t> samples, std::size_t channels) {
    for (std::size_t i = 0; i + channels <= samples.size(); i += channels) {
        const unsigned a = samples[i + channels - 1];
        if (a == 0 || a == 255) continue;
        for (std::size_t c = 0; c + 1 < channels; ++c) {
            // Adding `a / 2` rounds to nearest: colour 50 at alpha 128 gives 12814 / 128 = 100.
            // Colour 200 at alpha 100 would give 510 and is held at 255.
            samples[i + c] = static_cast<std::uint8_t>(std::min(255u, (samples[i + c] * 255u + a / 2) / a));
        }
    }
}

void unpremultiply_u16(std::span<std::uint16_t> samples, std::size_t channels) {
    for (std::size_t i = 0; i + channels <= samples.size(); i += channels) {
        const float alpha = static_cast<float>(samples[i + channels - 1]) / 65535.0f;
        if (!(alpha > 0 && alpha < 1)) continue;
        for (std::size_t c = 0; c + 1 < channels; ++c) {
            const float v = static_cast<float>(samples[i + c]) / 65535.0f / alpha * 65535.0f + 0.5f;
            samples[i + c] = static_cast<std::uint16_t>(std::clamp(v, 0.0f, 65535.0f));
        }
    }
}

void unpremultiply_f32(std::span<float> samples, std::size_t channels) {
    for (std::size_t i = 0; i + channels <= samples.size(); i += channels) {
        const float alpha = samples[i + channels - 1];
        // The negated test also skips NaN and negative alpha. Alpha above 1 is still divided by.
        if (!(alpha > 0) || alpha == 1) continue;
        for (std::size_t c = 0; c + 1 < channels; ++c) samples[i + c] /= alpha;
    }
}

}  // namespace pictures
