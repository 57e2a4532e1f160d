#pragma once
// Operations of the `refine` module: edges of the layer's alpha, and smoothing.

#include <cstdint>
#include <string_view>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/ops/fields.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// Shrinks the layer by `amount` (layer units), or grows it when negative.
struct Choker {
    float amount = 0;
    static constexpr std::string_view name = "choker";
    static constexpr auto made_from = effect_kinds("simple-choker");
    static constexpr auto fields() { return std::tuple{number(&Choker::amount, "amount", -100, 100)}; }
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Choker&) const = default;
};

// A band of `color` (premultiplied) `width` wide behind the layer's edge.
struct Outline {
    Rgba color;
    float width = 0;
    static constexpr std::string_view name = "outline";
    static constexpr auto fields() {
        return std::tuple{linear(&Outline::color, "color"), number(&Outline::width, "width", 0, 200)};
    }
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Outline&) const = default;
};

// Lights the edge as if raised by `thickness`, the light from `angle` degrees (0 above).
struct Bevel {
    float thickness = 0, angle = 0, intensity = 0;
    static constexpr std::string_view name = "bevel";
    static constexpr auto made_from = effect_kinds("bevel-alpha");
    static constexpr auto fields() {
        return std::tuple{
            number(&Bevel::thickness, "thickness", 0, 200),
            turn(&Bevel::angle, "angle"),
            number(&Bevel::intensity, "intensity", 0, 1),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Bevel&) const = default;
};

struct Median {
    float radius = 0;
    static constexpr std::string_view name = "median";
    static constexpr auto fields() { return std::tuple{number(&Median::radius, "radius", 0, 10)}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Median&) const = default;
};

struct Denoise {
    float amount = 0;
    static constexpr std::string_view name = "denoise";
    static constexpr auto made_from = effect_kinds("remove-noise");
    static constexpr auto fields() { return std::tuple{number(&Denoise::amount, "amount", 0, 1)}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Denoise&) const = default;
};

}  // namespace compositor::ops
