#pragma once
// The tiny mask model the cut-out's tests and benchmark run, its frames and its answers:
// opaque pixels whose channels are each 0 or 1, and the mask byte the model gives each.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "onnx_model.hpp"
#include "pictures/float_image.hpp"

namespace cutout::testing {

inline constexpr std::array<float, 3> kWeights = {0.5f, -1.0f, 2.0f};
inline constexpr float kBias = 0.25f;

// The model over inputs of `input_dims`, by default of any height and width.
inline std::vector<std::uint8_t> tiny_model(const std::vector<Dim>& input_dims = {1, 3, Dim::named("height"),
                                                                                   Dim::named("width")}) {
    return mask_model(kWeights, kBias, input_dims);
}

// The colour of pixel i is i's low three bits.
inline pictures::FloatImage corner_colours(std::size_t width, std::size_t height) {
    pictures::FloatImage frame{std::vector<float>(width * height * 4), width, height, 4};
    for (std::size_t i = 0; i < width * height; ++i) {
        for (std::size_t c = 0; c < 3; ++c) frame.samples[i * 4 + c] = static_cast<float>((i >> c) & 1);
        frame.samples[i * 4 + 3] = 1;
    }
    return frame;
}

// The model's mask of such a pixel: each channel normalised to ±1, weighted, biased, logistic.
inline std::uint8_t expected_byte(std::size_t i) {
    float logit = kBias;
    for (std::size_t c = 0; c < 3; ++c) logit += kWeights[c] * (((i >> c) & 1) != 0 ? 1.0f : -1.0f);
    const float m = 1.0f / (1.0f + std::exp(-logit));
    return static_cast<std::uint8_t>(m * 255.0f + 0.5f);
}

}  // namespace cutout::testing
