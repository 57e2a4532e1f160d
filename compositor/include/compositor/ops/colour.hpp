#pragma once
// Colour operations: corrections, levels, curves, fills, look-up tables and the chroma
// key. None looks at neighbouring pixels or asks for room.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "color-core/lut.hpp"
#include "compositor/effect_context.hpp"
#include "compositor/op_values.hpp"
#include "compositor/ops/fields.hpp"
#include "compositor/shared_image.hpp"
#include "raster-core/adjustment.hpp"

namespace compositor::ops {

// `exposure` in stops; `temperature`, `tint`, `brightness`, `contrast` and `saturation`
// in percent; `hue` in degrees; `gamma` a power.
struct ColorCorrect {
    float exposure = 0, temperature = 0, tint = 0, brightness = 0, contrast = 0, saturation = 0, hue = 0, gamma = 1;
    static constexpr std::string_view name = "color-correct";
    static constexpr auto fields() {
        return std::tuple{
            // The slider's 5 stops clamp, not the operation's 10: past 5 the kernel's sums
            // overflow, and so the same picture would be drawn under many keys.
            number(&ColorCorrect::exposure, "exposure", -5, 5),
            number(&ColorCorrect::temperature, "temperature", -100, 100),
            number(&ColorCorrect::tint, "tint", -100, 100),
            number(&ColorCorrect::brightness, "brightness", -100, 100),
            number(&ColorCorrect::contrast, "contrast", -100, 100),
            number(&ColorCorrect::saturation, "saturation", -100, 100),
            turn(&ColorCorrect::hue, "hue"),
            number(&ColorCorrect::gamma, "gamma", 0.1, 10),  // the slider stops at 3
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const ColorCorrect&) const = default;
};

// On the 0..1 scale of encoded colour.
struct Levels {
    float input_black = 0, input_white = 1, gamma = 1, output_black = 0, output_white = 1;
    static constexpr std::string_view name = "levels";
    static constexpr auto fields() {
        return std::tuple{
            number(&Levels::input_black, "input_black", 0, 1),
            number(&Levels::input_white, "input_white", 0, 1),
            number(&Levels::gamma, "gamma", 0.1, 10),  // the slider stops at 5
            number(&Levels::output_black, "output_black", 0, 1),
            number(&Levels::output_white, "output_white", 0, 1),
        };
    }
    // The raster engine's adjustment that both paths apply to encoded colour.
    raster_core::Adjustment adjustment() const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Levels&) const = default;
};

using CurvePoints = std::vector<raster_core::adjust::CurvePoint>;

// Points on the 0..1 scale of encoded colour; an absent channel curve is the identity.
struct Curves {
    CurvePoints master;
    std::optional<CurvePoints> red, green, blue;
    static constexpr std::string_view name = "curves";
    static constexpr auto fields() {
        return std::tuple{
            copied(&Curves::master, "master"),
            copied(&Curves::red, "red"),
            copied(&Curves::green, "green"),
            copied(&Curves::blue, "blue"),
        };
    }
    raster_core::Adjustment adjustment() const;
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Curves&) const = default;
};

// `color` premultiplied.
struct Fill {
    Rgba color;
    float opacity = 0;
    static constexpr std::string_view name = "fill";
    static constexpr auto fields() {
        return std::tuple{linear(&Fill::color, "color"), number(&Fill::opacity, "opacity", 0, 1)};
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Fill&) const = default;
};

// `amount` mixes from the input (0) to the table's colour (1), unclamped; `perceptual`
// looks encoded colour up instead of linear colour. `id` names the table's content.
struct Lut {
    std::shared_ptr<const color_core::Lut> lut;
    std::array<std::uint8_t, 32> id{};
    float amount = 0;
    bool perceptual = false;
    static constexpr std::string_view name = "lut";
    static constexpr auto fields() {
        return std::tuple{
            copied(&Lut::lut, "").from("lut"),  // the table enters the key by its digest alone
            copied(&Lut::id, "id").from("lut"),
            number(&Lut::amount, "amount", 0, 1),
            copied(&Lut::perceptual, "perceptual"),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const Lut&) const = default;
};

// Removes pixels whose chroma lies near the `key` colour's (encoded straight colour);
// `spill` pulls the key's dominant channel back towards the other two.
struct ChromaKey {
    Rgb key;
    float tolerance = 0, softness = 0, spill = 0;
    static constexpr std::string_view name = "chroma-key";
    static constexpr auto fields() {
        return std::tuple{
            encoded(&ChromaKey::key, "key"),
            number(&ChromaKey::tolerance, "tolerance", 0, 1),
            number(&ChromaKey::softness, "softness", 0, 1),
            number(&ChromaKey::spill, "spill", 0, 1),
        };
    }
    void apply(FloatImage& picture, const EffectContext& context) const;
    bool operator==(const ChromaKey&) const = default;
};

}  // namespace compositor::ops
