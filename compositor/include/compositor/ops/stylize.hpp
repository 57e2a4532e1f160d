#pragma once
// Operations of the `stylize` module: per-pixel looks on encoded colour, the luma key,
// letterbox bars, pixelation and edge finding. None asks for room.

#include <cstdint>
#include <string_view>
#include <vector>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// Each in −1..1 but `faded` (0..1).
struct Tone {
    float highlights = 0, shadows = 0, whites = 0, blacks = 0, vibrance = 0, faded = 0;
    static constexpr std::string_view name = "tone";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Tone&) const = default;
};

// Maps luminance onto a ramp through `colors` (encoded); the first three count.
struct ToneMap {
    std::vector<Rgb> colors;
    float amount = 0;
    static constexpr std::string_view name = "tone-map";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const ToneMap&) const = default;
};

// Multiplies encoded colour by `color`, keeping luminance.
struct PhotoFilter {
    Rgb color;
    float density = 0;
    static constexpr std::string_view name = "photo-filter";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const PhotoFilter&) const = default;
};

struct LumaKey {
    float threshold = 0, softness = 0;
    bool invert = false;
    static constexpr std::string_view name = "luma-key";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const LumaKey&) const = default;
};

struct Posterize {
    float levels = 0;
    static constexpr std::string_view name = "posterize";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Posterize&) const = default;
};

struct BlackWhite {
    float amount = 0;
    static constexpr std::string_view name = "black-white";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const BlackWhite&) const = default;
};

struct Sepia {
    float amount = 0;
    static constexpr std::string_view name = "sepia";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Sepia&) const = default;
};

struct Invert {
    float amount = 0;
    static constexpr std::string_view name = "invert";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Invert&) const = default;
};

// `hue` in degrees.
struct Colorize {
    float hue = 0, amount = 0;
    static constexpr std::string_view name = "colorize";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Colorize&) const = default;
};

// Film grain, grey or per channel (`color`).
struct Noise {
    float amount = 0;
    std::uint32_t seed = 0;
    bool color = false;
    static constexpr std::string_view name = "noise";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Noise&) const = default;
};

struct Vignette {
    float amount = 0, size = 0;
    static constexpr std::string_view name = "vignette";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Vignette&) const = default;
};

// Black bars of `height` (a fraction of the layer's height) above and below.
struct Letterbox {
    float height = 0;
    static constexpr std::string_view name = "letterbox";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Letterbox&) const = default;
};

// Blocks of `size` on a grid from the layer's corner.
struct Mosaic {
    float size = 0;
    static constexpr std::string_view name = "mosaic";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Mosaic&) const = default;
};

// Pixelates the rectangle of `size` around `center` with blocks of `block`.
struct BlurArea {
    Point center, size;
    float block = 0;
    static constexpr std::string_view name = "blur-area";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const BlurArea&) const = default;
};

struct FindEdges {
    float amount = 0;
    static constexpr std::string_view name = "find-edges";
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const FindEdges&) const = default;
};

}  // namespace compositor::ops
