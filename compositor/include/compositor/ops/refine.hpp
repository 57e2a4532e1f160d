#pragma once
// Operations of the `refine` module: edges of the layer's alpha, and smoothing.

#include <cstdint>
#include <string_view>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// Shrinks the layer by `amount` (layer units), or grows it when negative.
struct Choker {
    float amount = 0;
    static constexpr std::string_view name = "choker";
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Choker&) const = default;
};

// A band of `color` (premultiplied) `width` wide behind the layer's edge.
struct Outline {
    Rgba color;
    float width = 0;
    static constexpr std::string_view name = "outline";
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Outline&) const = default;
};

// Lights the edge as if raised by `thickness`, the light from `angle` degrees (0 above).
struct Bevel {
    float thickness = 0, angle = 0, intensity = 0;
    static constexpr std::string_view name = "bevel";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Bevel&) const = default;
};

struct Median {
    float radius = 0;
    static constexpr std::string_view name = "median";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Median&) const = default;
};

struct Denoise {
    float amount = 0;
    static constexpr std::string_view name = "denoise";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Denoise&) const = default;
};

}  // namespace compositor::ops
