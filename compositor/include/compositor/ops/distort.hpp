#pragma once
// Operations of the `distort` module: warps that redraw every pixel from a copy of the
// picture, and whole-pixel repeats. Points and lengths are layer units, angles degrees.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

struct Twirl {
    Point center;
    float angle = 0, radius = 0;
    static constexpr std::string_view name = "twirl";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Twirl&) const = default;
};

// `amount` −1..1: positive magnifies the centre, negative pinches.
struct Bulge {
    Point center;
    float amount = 0, radius = 0;
    static constexpr std::string_view name = "bulge";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Bulge&) const = default;
};

// Reflects the picture in the line through `center` at `angle` (0 vertical).
struct Mirror {
    Point center;
    float angle = 0;
    static constexpr std::string_view name = "mirror";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Mirror&) const = default;
};

// `amount` 0..1; `zoom` blurs along the rays from `center`, otherwise around it.
struct RadialBlur {
    float amount = 0;
    Point center;
    bool zoom = false;
    static constexpr std::string_view name = "radial-blur";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const RadialBlur&) const = default;
};

// Repeats the layer box over `width` × `height` box sizes (1..5), every other tile
// mirrored when asked.
struct DizoreTile {
    float width = 1, height = 1;
    bool mirror = false;
    static constexpr std::string_view name = "dizore-tile";
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const DizoreTile&) const = default;
};

// Waves of amplitude `height` and wavelength `width` travelling towards `direction`;
// `phase` in waves.
struct WaveWarp {
    float height = 0, width = 0, direction = 0, phase = 0;
    static constexpr std::string_view name = "wave-warp";
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const WaveWarp&) const = default;
};

// Displaces by fractal noise of cell `size`, at most `amount` per axis.
struct Turbulence {
    float amount = 0, size = 0, evolution = 0;
    std::uint32_t seed = 0;
    static constexpr std::string_view name = "turbulence";
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Turbulence&) const = default;
};

// Scrolls the layer box, wrapping, so that the layer point `shift` lands at its centre.
struct Offset {
    Point shift;
    static constexpr std::string_view name = "offset";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Offset&) const = default;
};

// Top left, top right, bottom left, bottom right.
struct CornerPin {
    std::array<Point, 4> corners;
    static constexpr std::string_view name = "corner-pin";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const CornerPin&) const = default;
};

struct PuppetPin {
    Point rest, current;
    bool operator==(const PuppetPin&) const = default;
};

struct Puppet {
    std::vector<PuppetPin> pins;
    static constexpr std::string_view name = "puppet";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Puppet&) const = default;
};

// Moves `anchor` to `position`, scaled and turned by `rotation` about it, at `opacity`.
struct Reposition {
    Point anchor, position;
    float scale = 1, rotation = 0, opacity = 1;
    static constexpr std::string_view name = "reposition";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Reposition&) const = default;
};

}  // namespace compositor::ops
