#pragma once
// Lottie's blend numbers ("bm") and the blend modes they stand for, one table for both
// directions.

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/layer.hpp"

namespace lottie {

// The blend mode of each of Lottie's blend numbers 1..17, in order; 0 is normal.
inline constexpr std::array<model::BlendMode, 17> kLottieBlendModes = {
    model::BlendMode::Multiply,    model::BlendMode::Screen,    model::BlendMode::Overlay,
    model::BlendMode::Darken,      model::BlendMode::Lighten,   model::BlendMode::ColorDodge,
    model::BlendMode::ColorBurn,   model::BlendMode::HardLight, model::BlendMode::SoftLight,
    model::BlendMode::Difference,  model::BlendMode::Exclusion, model::BlendMode::Hue,
    model::BlendMode::Saturation,  model::BlendMode::Color,     model::BlendMode::Luminosity,
    model::BlendMode::LinearDodge, model::BlendMode::HardMix,
};

// The blend mode of a Lottie blend number; normal for 0 and for numbers Lottie lacks.
constexpr model::BlendMode blend_mode_of_lottie(std::int64_t number) {
    if (number < 1 || number > static_cast<std::int64_t>(kLottieBlendModes.size())) return model::BlendMode::Normal;
    return kLottieBlendModes[static_cast<std::size_t>(number - 1)];
}

// The Lottie blend number of `mode`; 0 (normal) for the modes Lottie lacks.
constexpr int lottie_blend_number(model::BlendMode mode) {
    for (std::size_t n = 0; n < kLottieBlendModes.size(); ++n)
        if (kLottieBlendModes[n] == mode) return static_cast<int>(n + 1);
    return 0;
}

}  // namespace lottie
