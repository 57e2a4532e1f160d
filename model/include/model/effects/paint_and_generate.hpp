/*
 * Declares records for effects that draw their own content: gradients, noise, a checkerboard,
 * particles and a time display. Members of the Anim types can change over time, while flags, seeds
 * and the frame rate are plain values, one for the whole effect. Kinds with positions take w and h
 * in defaults(); the rest leave the arguments unnamed.
 */
#pragma once
// The kinds of the "Paint and generate" group. See model/effect.hpp for how a kind is added.

#include <cstdint>

#include "model/animated_types.hpp"
#include "model/effects/fields.hpp"

namespace model {

namespace effects {

struct GradientRamp {
    AnimVec2 start, end;
    AnimColor start_color, end_color;
    bool radial = false;
    bool operator==(const GradientRamp&) const = default;

    static constexpr std::string_view id = "gradient-ramp";
    static constexpr auto fields();
    static GradientRamp defaults(double w, double h);
    static constexpr auto row();
};

struct FourColorGradient {
    AnimColor top_left, top_right, bottom_left, bottom_right;
    bool operator==(const FourColorGradient&) const = default;

    static constexpr std::string_view id = "four-color-gradient";
    static constexpr auto fields();
    static FourColorGradient defaults(double, double);
    static constexpr auto row();
};

struct FractalNoise {
    AnimNumber size, contrast, brightness, complexity, evolution;
    // Plain and unsigned, so it is not animated. It takes part in the equality, so two records
    // that differ only in seed are unequal.
    std::uint32_t seed = 0;
    bool operator==(const FractalNoise&) const = default;

    static constexpr std::string_view id = "fractal-noise";
    static constexpr auto fields();
    static FractalNoise defaults(double, double);
    static constexpr auto row();
};

struct Checkerboard {
    AnimNumber size;
    AnimColor first, second;
    bool operator==(const Checkerboard&) const = default;

    static constexpr std::string_view id = "checkerboard";
    static constexpr auto fields();
    static Checkerboard defaults(double, double);
    static constexpr auto row();
};

struct Particles {
    AnimNumber rate, life;
    AnimVec2 producer;
    AnimNumber velocity;
    AnimAngle spread, direction;
    AnimNumber gravity, size;
    AnimColor color, end_color;
    std::uint32_t seed = 0;
    bool operator==(const Particles&) const = default;

    static constexpr std::string_view id = "particles";
    static constexpr auto fields();
    static Particles defaults(double w, double h);
    static constexpr auto row();
};

struct Timecode {
    AnimNumber size;
    AnimVec2 position;
    AnimColor color;
    // This 0 only fills a record built without fps; defaults() sets 30, and the stored key is
    // required.
    double fps = 0;
    bool operator==(const Timecode&) const = default;

    static constexpr std::string_view id = "timecode";
    static constexpr auto fields();
    static Timecode defaults(double w, double h);
    static constexpr auto row();
};

}  // namespace effects

}  // namespace model
