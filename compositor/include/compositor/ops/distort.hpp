#pragma once
// Operations of the `distort` module: warps that redraw every pixel from a copy of the
// picture, and whole-pixel repeats. Points and lengths are layer units, angles degrees.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/ops/fields.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

struct Twirl {
    Point center;
    float angle = 0, radius = 0;
    static constexpr std::string_view name = "twirl";
    static constexpr auto fields() {
        return std::tuple{
            number(&Twirl::angle, "angle", -36000, 36000),  // the slider stops at 360; keys may turn further
            // The slider stops at 3000, which a new twirl's radius, half the layer's shorter side, passes on
            // large layers.
            number(&Twirl::radius, "radius", 0, 4000),
            point(&Twirl::center, "center"),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Twirl&) const = default;
};

// `amount` −1..1: positive magnifies the centre, negative pinches.
struct Bulge {
    Point center;
    float amount = 0, radius = 0;
    static constexpr std::string_view name = "bulge";
    static constexpr auto fields() {
        return std::tuple{
            number(&Bulge::amount, "amount", -1, 1),
            number(&Bulge::radius, "radius", 0, 4000),  // as the twirl's
            point(&Bulge::center, "center"),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Bulge&) const = default;
};

// Reflects the picture in the line through `center` at `angle` (0 vertical).
struct Mirror {
    Point center;
    float angle = 0;
    static constexpr std::string_view name = "mirror";
    static constexpr auto fields() {
        return std::tuple{point(&Mirror::center, "center"), turn(&Mirror::angle, "angle")};
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Mirror&) const = default;
};

// `amount` 0..1; `zoom` blurs along the rays from `center`, otherwise around it.
struct RadialBlur {
    float amount = 0;
    Point center;
    bool zoom = false;
    static constexpr std::string_view name = "radial-blur";
    static constexpr auto fields() {
        return std::tuple{
            number(&RadialBlur::amount, "amount", 0, 1),
            point(&RadialBlur::center, "center"),
            copied(&RadialBlur::zoom, "zoom"),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const RadialBlur&) const = default;
};

// Repeats the layer box over `width` × `height` box sizes (1..5), every other tile
// mirrored when asked.
struct DizoreTile {
    float width = 1, height = 1;
    bool mirror = false;
    static constexpr std::string_view name = "dizore-tile";
    static constexpr auto fields() {
        return std::tuple{
            number(&DizoreTile::width, "width", 1, 5),
            number(&DizoreTile::height, "height", 1, 5),
            copied(&DizoreTile::mirror, "mirror"),
        };
    }
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const DizoreTile&) const = default;
};

// Waves of amplitude `height` and wavelength `width` travelling towards `direction`;
// `phase` in waves.
struct WaveWarp {
    float height = 0, width = 0, direction = 0, phase = 0;
    static constexpr std::string_view name = "wave-warp";
    static constexpr auto fields() {
        return std::tuple{
            number(&WaveWarp::height, "height", -1000, 1000),  // the slider stops at 500
            number(&WaveWarp::width, "width", 1, 10000),  // the slider stops at 2000
            turn(&WaveWarp::direction, "direction"),
            fractional(&WaveWarp::phase, "phase", -100, 100).from("speed"),  // the slider stops at 20
        };
    }
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const WaveWarp&) const = default;
};

// Displaces by fractal noise of cell `size`, at most `amount` per axis.
struct Turbulence {
    float amount = 0, size = 0, evolution = 0;
    std::uint32_t seed = 0;
    static constexpr std::string_view name = "turbulence";
    static constexpr auto fields() {
        return std::tuple{
            number(&Turbulence::amount, "amount", 0, 1000),  // the slider stops at 500
            number(&Turbulence::size, "size", 1, 10000),  // the slider stops at 2000
            // The slider spans -100..100; keyed evolution runs on through the noise.
            number(&Turbulence::evolution, "evolution", -100000, 100000),
            copied(&Turbulence::seed, "seed"),
        };
    }
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Turbulence&) const = default;
};

// Scrolls the layer box, wrapping, so that the layer point `shift` lands at its centre.
struct Offset {
    Point shift;
    static constexpr std::string_view name = "offset";
    static constexpr auto fields() { return std::tuple{point(&Offset::shift, "shift")}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Offset&) const = default;
};

// Top left, top right, bottom left, bottom right.
struct CornerPin {
    std::array<Point, 4> corners;
    static constexpr std::string_view name = "corner-pin";
    static constexpr auto fields() {
        return std::tuple{
            point(&CornerPin::corners, "corners").from("top_left", "top_right", "bottom_left", "bottom_right"),
        };
    }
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
    // The first pins, up to the project's bound; each at rest where the effect fixes it.
    static constexpr auto fields() { return std::tuple{copied(&Puppet::pins, "pins")}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Puppet&) const = default;
};

// Moves `anchor` to `position`, scaled and turned by `rotation` about it, at `opacity`.
struct Reposition {
    Point anchor, position;
    float scale = 1, rotation = 0, opacity = 1;
    static constexpr std::string_view name = "reposition";
    static constexpr auto made_from = effect_kinds("transform");
    static constexpr auto fields() {
        return std::tuple{
            point(&Reposition::anchor, "anchor"),
            point(&Reposition::position, "position"),
            number(&Reposition::scale, "scale", 0, 100),  // the slider stops at 10
            number(&Reposition::rotation, "rotation", -36000, 36000),  // the slider stops at 3600
            number(&Reposition::opacity, "opacity", 0, 1),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Reposition&) const = default;
};

}  // namespace compositor::ops
