#pragma once
// Operations of the `generate` module: painted looks, particles, the timecode and the
// lens flare. Points and lengths are layer units.

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// Colours of the looks are straight encoded colour.
struct RampLook {
    bool radial = false;
    Point start, end;
    Rgb from, to;
    bool operator==(const RampLook&) const = default;
};

// Top left, top right, bottom left, bottom right.
struct FourCornersLook {
    std::array<Rgb, 4> colors;
    bool operator==(const FourCornersLook&) const = default;
};

struct NoiseLook {
    float size = 0, contrast = 0, brightness = 0;
    std::uint32_t octaves = 1;
    float evolution = 0;
    std::uint32_t seed = 0;
    bool operator==(const NoiseLook&) const = default;
};

// `a` where column and row numbers add up to an even number, `b` elsewhere.
struct CheckersLook {
    float size = 0;
    Rgb a, b;
    bool operator==(const CheckersLook&) const = default;
};

// The index is the look's number.
using PaintLook = std::variant<RampLook, FourCornersLook, NoiseLook, CheckersLook>;

// Repaints every visible pixel with the look, keeping its coverage.
struct Paint {
    PaintLook look;
    static constexpr std::string_view name = "paint";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Paint&) const = default;
};

// Colours premultiplied linear; `time` in seconds, `rate` per second, `life` in seconds,
// `velocity` per second, `spread` and `direction` in degrees (0 up), `gravity` downwards
// per second², `size` the diameter.
struct Particles {
    Rgba color, end_color;
    Point producer;
    double time = 0;
    float rate = 0, life = 0, velocity = 0, spread = 0, direction = 0, gravity = 0, size = 0;
    std::uint32_t seed = 0;
    static constexpr std::string_view name = "particles";
    std::uint64_t margin(const EffectContext& context) const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Particles&) const = default;
};

// HH:MM:SS:FF centred on `position`, `size` high, counted at `fps`.
struct Timecode {
    Rgba color;
    Point position;
    double time = 0;
    float size = 0, fps = 0;
    static constexpr std::string_view name = "timecode";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Timecode&) const = default;
};

// `color` applies to linear light as it is.
struct LensFlare {
    Point center;
    float brightness = 0;
    Rgb color;
    static constexpr std::string_view name = "lens-flare";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const LensFlare&) const = default;
};

}  // namespace compositor::ops
