#pragma once
// Operations of the `stylize` module: per-pixel looks on encoded colour, the luma key,
// letterbox bars, pixelation and edge finding. None asks for room.

#include <cstdint>
#include <string_view>
#include <vector>

#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/ops/fields.hpp"
#include "compositor/shared_image.hpp"

namespace compositor::ops {

// Each in −1..1 but `faded` (0..1).
struct Tone {
    float highlights = 0, shadows = 0, whites = 0, blacks = 0, vibrance = 0, faded = 0;
    static constexpr std::string_view name = "tone";
    static constexpr auto fields() {
        return std::tuple{
            number(&Tone::highlights, "highlights", -1, 1), number(&Tone::shadows, "shadows", -1, 1),
            number(&Tone::whites, "whites", -1, 1),         number(&Tone::blacks, "blacks", -1, 1),
            number(&Tone::vibrance, "vibrance", -1, 1),     number(&Tone::faded, "faded", 0, 1),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Tone&) const = default;
};

// Maps luminance onto a ramp through `colors` (encoded); the first three count.
struct ToneMap {
    std::vector<Rgb> colors;
    float amount = 0;
    static constexpr std::string_view name = "tone-map";
    static constexpr auto made_from = effect_kinds("tint", "tritone");
    static constexpr auto fields() {
        return std::tuple{
            // A tint has the first two, a tritone the other three.
            encoded(&ToneMap::colors, "colors").from("black", "white", "shadows", "midtones", "highlights"),
            number(&ToneMap::amount, "amount", 0, 1),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const ToneMap&) const = default;
};

// Multiplies encoded colour by `color`, keeping luminance.
struct PhotoFilter {
    Rgb color;
    float density = 0;
    static constexpr std::string_view name = "photo-filter";
    static constexpr auto fields() {
        return std::tuple{encoded(&PhotoFilter::color, "color"), number(&PhotoFilter::density, "density", 0, 1)};
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const PhotoFilter&) const = default;
};

struct LumaKey {
    float threshold = 0, softness = 0;
    bool invert = false;
    static constexpr std::string_view name = "luma-key";
    static constexpr auto fields() {
        return std::tuple{
            number(&LumaKey::threshold, "threshold", 0, 1),
            number(&LumaKey::softness, "softness", 0, 1),
            copied(&LumaKey::invert, "invert"),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const LumaKey&) const = default;
};

struct Posterize {
    float levels = 0;
    static constexpr std::string_view name = "posterize";
    // The slider stops at 32; 255 steps are as many as 8-bit colour can show.
    static constexpr auto fields() { return std::tuple{number(&Posterize::levels, "levels", 2, 255)}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Posterize&) const = default;
};

struct BlackWhite {
    float amount = 0;
    static constexpr std::string_view name = "black-white";
    static constexpr auto fields() { return std::tuple{number(&BlackWhite::amount, "amount", 0, 1)}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const BlackWhite&) const = default;
};

struct Sepia {
    float amount = 0;
    static constexpr std::string_view name = "sepia";
    static constexpr auto fields() { return std::tuple{number(&Sepia::amount, "amount", 0, 1)}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Sepia&) const = default;
};

struct Invert {
    float amount = 0;
    static constexpr std::string_view name = "invert";
    static constexpr auto fields() { return std::tuple{number(&Invert::amount, "amount", 0, 1)}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Invert&) const = default;
};

// `hue` in degrees.
struct Colorize {
    float hue = 0, amount = 0;
    static constexpr std::string_view name = "colorize";
    static constexpr auto fields() {
        return std::tuple{turn(&Colorize::hue, "hue"), number(&Colorize::amount, "amount", 0, 1)};
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Colorize&) const = default;
};

// Film grain, grey or per channel (`color`).
struct Noise {
    float amount = 0;
    std::uint32_t seed = 0;
    bool color = false;
    static constexpr std::string_view name = "noise";
    static constexpr auto fields() {
        return std::tuple{
            number(&Noise::amount, "amount", 0, 1),
            copied(&Noise::color, "color"),
            copied(&Noise::seed, "seed"),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Noise&) const = default;
};

struct Vignette {
    float amount = 0, size = 0;
    static constexpr std::string_view name = "vignette";
    static constexpr auto fields() {
        return std::tuple{
            number(&Vignette::amount, "amount", 0, 1),
            number(&Vignette::size, "size", 0.05, 4),  // the slider stops at 2
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Vignette&) const = default;
};

// Black bars of `height` (a fraction of the layer's height) above and below.
struct Letterbox {
    float height = 0;
    static constexpr std::string_view name = "letterbox";
    static constexpr auto fields() { return std::tuple{number(&Letterbox::height, "height", 0, 0.5)}; }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Letterbox&) const = default;
};

// Blocks of `size` on a grid from the layer's corner.
struct Mosaic {
    float size = 0;
    static constexpr std::string_view name = "mosaic";
    static constexpr auto fields() {
        return std::tuple{number(&Mosaic::size, "size", 1, 1000)};  // the slider stops at 200
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Mosaic&) const = default;
};

// Pixelates the rectangle of `size` around `center` with blocks of `block`.
struct BlurArea {
    Point center, size;
    float block = 0;
    static constexpr std::string_view name = "blur-area";
    static constexpr auto fields() {
        return std::tuple{
            point(&BlurArea::center, "center"), extent(&BlurArea::size, "size"),
            number(&BlurArea::block, "block", 1, 1000),  // the slider stops at 200
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const BlurArea&) const = default;
};

struct FindEdges {
    float amount = 0;
    static constexpr std::string_view name = "find-edges";
    static constexpr auto fields() {
        return std::tuple{number(&FindEdges::amount, "amount", 0, 20)};  // the slider stops at 10
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const FindEdges&) const = default;
};

}  // namespace compositor::ops
