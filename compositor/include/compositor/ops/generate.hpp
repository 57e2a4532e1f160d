#pragma once
// Operations of the `generate` module: painted looks, particles, the timecode and the
// lens flare. Points and lengths are layer units.

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/ops/fields.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// Colours of the looks are straight encoded colour.
struct RampLook {
    bool radial = false;
    Point start, end;
    Rgb from, to;
    static constexpr std::string_view name = "ramp";
    static constexpr auto made_from = effect_kinds("gradient-ramp");
    static constexpr auto fields() {
        return std::tuple{
            point(&RampLook::start, "start"),
            point(&RampLook::end, "end"),
            encoded(&RampLook::from, "from").from("start_color"),
            encoded(&RampLook::to, "to").from("end_color"),
            copied(&RampLook::radial, "radial"),
        };
    }
    bool operator==(const RampLook&) const = default;
};

// Top left, top right, bottom left, bottom right.
struct FourCornersLook {
    std::array<Rgb, 4> colors;
    static constexpr std::string_view name = "four-corners";
    static constexpr auto made_from = effect_kinds("four-color-gradient");
    static constexpr auto fields() {
        return std::tuple{
            encoded(&FourCornersLook::colors, "colors").from("top_left", "top_right", "bottom_left", "bottom_right"),
        };
    }
    bool operator==(const FourCornersLook&) const = default;
};

struct NoiseLook {
    float size = 0, contrast = 0, brightness = 0;
    std::uint32_t octaves = 1;
    float evolution = 0;
    std::uint32_t seed = 0;
    static constexpr std::string_view name = "noise";
    static constexpr auto made_from = effect_kinds("fractal-noise");
    static constexpr auto fields() {
        return std::tuple{
            number(&NoiseLook::size, "size", 1, 10000),  // the slider stops at 5000
            number(&NoiseLook::contrast, "contrast", 0, 4),
            number(&NoiseLook::brightness, "brightness", -1, 1),
            rounded(&NoiseLook::octaves, "octaves", 1, 10).from("complexity"),
            // The slider spans -100..100; keyed evolution runs on through the noise.
            number(&NoiseLook::evolution, "evolution", -100000, 100000),
            copied(&NoiseLook::seed, "seed"),
        };
    }
    bool operator==(const NoiseLook&) const = default;
};

// `a` where column and row numbers add up to an even number, `b` elsewhere.
struct CheckersLook {
    float size = 0;
    Rgb a, b;
    static constexpr std::string_view name = "checkers";
    static constexpr auto made_from = effect_kinds("checkerboard");
    static constexpr auto fields() {
        return std::tuple{
            number(&CheckersLook::size, "size", 1, 10000),  // the slider stops at 2000
            encoded(&CheckersLook::a, "a").from("first"),
            encoded(&CheckersLook::b, "b").from("second"),
        };
    }
    bool operator==(const CheckersLook&) const = default;
};

// The index is the look's number.
using PaintLook = std::variant<RampLook, FourCornersLook, NoiseLook, CheckersLook>;

// Repaints every visible pixel with the look, keeping its coverage.
struct Paint {
    PaintLook look;
    static constexpr std::string_view name = "paint";
    static constexpr auto fields() { return std::tuple{choice(&Paint::look, "look")}; }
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
    static constexpr auto fields() {
        return std::tuple{
            number(&Particles::rate, "rate", 0, 1000),
            number(&Particles::life, "life", 0.01, 30),
            point(&Particles::producer, "producer"),
            number(&Particles::velocity, "velocity", 0, 10000),
            number(&Particles::spread, "spread", 0, 360),
            turn(&Particles::direction, "direction"),
            number(&Particles::gravity, "gravity", -10000, 10000),
            number(&Particles::size, "size", 0.5, 500),
            linear(&Particles::color, "color"),
            linear(&Particles::end_color, "end_color"),
            copied(&Particles::seed, "seed"),
            effect_time(&Particles::time, "time"),
        };
    }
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
    static constexpr auto fields() {
        return std::tuple{
            number(&Timecode::size, "size", 4, 1000), point(&Timecode::position, "position"),
            linear(&Timecode::color, "color"),        plain_number(&Timecode::fps, "fps", 1, 240, 30),
            effect_time(&Timecode::time, "time"),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Timecode&) const = default;
};

// `color` applies to linear light as it is.
struct LensFlare {
    Point center;
    float brightness = 0;
    Rgb color;
    static constexpr std::string_view name = "lens-flare";
    static constexpr auto fields() {
        return std::tuple{
            point(&LensFlare::center, "center"),
            number(&LensFlare::brightness, "brightness", 0, 3),
            linear(&LensFlare::color, "color"),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const LensFlare&) const = default;
};

}  // namespace compositor::ops
