#pragma once
// An effect of a layer's stack: one of 57 kinds with its parameters, and its on/off flag.

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include "model/effect_kinds.hpp"

namespace model {

// Alternatives in the kinds' fixed order; the index is the kind's number.
using Effect = std::variant<
    effects::Blur, effects::DirectionalBlur, effects::ColorCorrect, effects::Levels, effects::Curves,
    effects::DropShadow, effects::Glow, effects::Sharpen, effects::ChromaKey, effects::Lut, effects::Fill,
    effects::Mosaic, effects::Posterize, effects::FindEdges, effects::Noise, effects::BlackWhite, effects::Sepia,
    effects::Invert, effects::Colorize, effects::LumaKey, effects::Twirl, effects::Bulge, effects::Mirror,
    effects::Vignette, effects::Letterbox, effects::BlurArea, effects::Tone, effects::RadialBlur, effects::BoxBlur,
    effects::Tint, effects::Tritone, effects::PhotoFilter, effects::DizoreTile, effects::Outline, effects::WaveWarp,
    effects::Turbulence, effects::Offset, effects::Puppet, effects::CornerPin, effects::Transform,
    effects::GradientRamp, effects::FourColorGradient, effects::FractalNoise, effects::Checkerboard,
    effects::Particles, effects::Timecode, effects::LensFlare, effects::SimpleChoker, effects::BevelAlpha,
    effects::Median, effects::RemoveNoise, effects::Echo, effects::PosterizeTime, effects::Cutout,
    effects::LinearWipe, effects::RadialWipe, effects::BlockDissolve>;

inline constexpr std::size_t kEffectKinds = std::variant_size_v<Effect>;

// The kinds' identifiers (their names in stored documents and in the catalogue), by index.
inline constexpr std::array<std::string_view, kEffectKinds> kEffectKindIds = {
    "blur", "directional-blur", "color-correct", "levels", "curves", "drop-shadow", "glow", "sharpen", "chroma-key",
    "lut", "fill", "mosaic", "posterize", "find-edges", "noise", "black-white", "sepia", "invert", "colorize",
    "luma-key", "twirl", "bulge", "mirror", "vignette", "letterbox", "blur-area", "tone", "radial-blur", "box-blur",
    "tint", "tritone", "photo-filter", "dizore-tile", "outline", "wave-warp", "turbulence", "offset", "puppet",
    "corner-pin", "transform", "gradient-ramp", "four-color-gradient", "fractal-noise", "checkerboard", "particles",
    "timecode", "lens-flare", "simple-choker", "bevel-alpha", "median", "remove-noise", "echo", "posterize-time",
    "cutout", "linear-wipe", "radial-wipe", "block-dissolve"};

// The kinds' variant names, by which messages name them ("struct variant Effect::Blur").
inline constexpr std::array<std::string_view, kEffectKinds> kEffectVariantNames = {
    "Blur", "DirectionalBlur", "ColorCorrect", "Levels", "Curves", "DropShadow", "Glow", "Sharpen", "ChromaKey",
    "Lut", "Fill", "Mosaic", "Posterize", "FindEdges", "Noise", "BlackWhite", "Sepia", "Invert", "Colorize",
    "LumaKey", "Twirl", "Bulge", "Mirror", "Vignette", "Letterbox", "BlurArea", "Tone", "RadialBlur", "BoxBlur",
    "Tint", "Tritone", "PhotoFilter", "DizoreTile", "Outline", "WaveWarp", "Turbulence", "Offset", "Puppet",
    "CornerPin", "Transform", "GradientRamp", "FourColorGradient", "FractalNoise", "Checkerboard", "Particles",
    "Timecode", "LensFlare", "SimpleChoker", "BevelAlpha", "Median", "RemoveNoise", "Echo", "PosterizeTime",
    "Cutout", "LinearWipe", "RadialWipe", "BlockDissolve"};

inline std::string_view effect_kind_id(const Effect& effect) { return kEffectKindIds[effect.index()]; }

struct EffectNode {
    bool enabled = true;  // a disabled node keeps its place and its parameters
    Effect effect;
    bool operator==(const EffectNode&) const = default;
};

}  // namespace model
