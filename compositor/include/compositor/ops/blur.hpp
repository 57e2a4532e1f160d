#pragma once
// Operations of the `blur` module: blurs, sharpening, drop shadow and glow. Lengths are
// layer units.

#include <cstdint>
#include <optional>
#include <string_view>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/ops/fields.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// A Gaussian of standard deviation `radius`.
struct Blur {
    float radius = 0;
    static constexpr std::string_view name = "blur";
    static constexpr auto fields() {
        return std::tuple{number(&Blur::radius, "radius", 0, 1000)};  // the slider stops at 200
    }
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Blur&) const = default;
};

// A smear `length` long, centred on each pixel, at `angle` degrees (0 along rows).
struct DirectionalBlur {
    float angle = 0, length = 0;
    static constexpr std::string_view name = "directional-blur";
    static constexpr auto fields() {
        return std::tuple{
            turn(&DirectionalBlur::angle, "angle"),
            number(&DirectionalBlur::length, "length", 0, 1000),  // the slider stops at 300
        };
    }
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const DirectionalBlur&) const = default;
};

// Adds `amount` times the detail above a Gaussian of standard deviation `radius`.
struct Sharpen {
    float amount = 0, radius = 0;
    static constexpr std::string_view name = "sharpen";
    static constexpr auto fields() {
        return std::tuple{number(&Sharpen::amount, "amount", 0, 5), number(&Sharpen::radius, "radius", 0, 100)};
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Sharpen&) const = default;
};

// A box of 2r + 1 pixels along rows and then columns, r being `radius` in whole pixels.
struct BoxBlur {
    float radius = 0;
    static constexpr std::string_view name = "box-blur";
    static constexpr auto fields() {
        return std::tuple{number(&BoxBlur::radius, "radius", 0, 1000)};  // the slider stops at 200
    }
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const BoxBlur&) const = default;
};

// The layer's alpha, offset by `distance` towards `direction` (degrees, 0 up, 90 right),
// blurred by `softness` (twice the standard deviation) and laid behind the layer.
struct DropShadow {
    Rgba color;
    float opacity = 0, direction = 0, distance = 0, softness = 0;
    static constexpr std::string_view name = "drop-shadow";
    static constexpr auto fields() {
        return std::tuple{
            linear(&DropShadow::color, "color"),
            number(&DropShadow::opacity, "opacity", 0, 1),
            turn(&DropShadow::direction, "direction"),
            number(&DropShadow::distance, "distance", 0, 1000),  // the slider stops at 500
            number(&DropShadow::softness, "softness", 0, 1000),  // the slider stops at 200
        };
    }
    // Whether every parameter is a finite number; the effect draws nothing otherwise.
    bool finite() const;
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const DropShadow&) const = default;
};

// The pixels brighter than `threshold` (encoded luminance), in `color` or their own,
// blurred by `radius` and added `intensity` times.
struct Glow {
    std::optional<Rgba> color;
    float threshold = 0, radius = 0, intensity = 0;
    static constexpr std::string_view name = "glow";
    static constexpr auto fields() {
        return std::tuple{
            number(&Glow::threshold, "threshold", 0, 1),
            number(&Glow::radius, "radius", 0, 1000),  // the slider stops at 200
            number(&Glow::intensity, "intensity", 0, 5),
            linear(&Glow::color, "color").when_set("use_color"),
        };
    }
    bool finite() const;
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Glow&) const = default;
};

}  // namespace compositor::ops
