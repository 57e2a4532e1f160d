#include "pictures/unpremultiply.hpp"

#include <algorithm>

namespace pictures {

void unpremultiply_rgba8(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 4 <= rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 0 || a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
        }
    }
}

void unpremultiply_rgba16(std::span<std::uint16_t> rgba) {
    for (std::size_t i = 0; i + 4 <= rgba.size(); i += 4) {
        const float alpha = static_cast<float>(rgba[i + 3]) / 65535.0f;
        if (!(alpha > 0 && alpha < 1)) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            const float v = static_cast<float>(rgba[i + c]) / 65535.0f / alpha * 65535.0f + 0.5f;
            rgba[i + c] = static_cast<std::uint16_t>(std::clamp(v, 0.0f, 65535.0f));
        }
    }
}

}  // namespace pictures
