#pragma once
// An effect of a layer's stack: one of the kinds below with its parameters, and its on/off
// flag.
//
// Adding a kind: write its struct in the header of its catalogue group under
// model/effects/, as the kinds there are written: its members, `id`, and the declarations
// of `fields()` and, when the catalogue offers it, `defaults(w, h)` and `row()`; define
// those three in the group's tables header. A field of a type that no kind has yet also
// needs a codec (src/fields/effect_fields.hpp). Then add the struct to `EffectKinds` below: its
// place there is its kind number, by which stored documents may name it, so a new kind
// goes last.

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <utility>
#include <variant>

#include "model/effects/bend_and_twist.hpp"
#include "model/effects/blur_and_sharpen.hpp"
#include "model/effects/colour.hpp"
#include "model/effects/cut_out.hpp"
#include "model/effects/frame.hpp"
#include "model/effects/light_and_shadow.hpp"
#include "model/effects/paint_and_generate.hpp"
#include "model/effects/reveal_and_hide.hpp"
#include "model/effects/style.hpp"
#include "model/effects/time.hpp"

namespace model {

// Alternatives in the kinds' fixed order; the index is the kind's number.
using EffectKinds =
    std::variant<effects::Blur, effects::DirectionalBlur, effects::ColorCorrect, effects::Levels, effects::Curves,
                 effects::DropShadow, effects::Glow, effects::Sharpen, effects::ChromaKey, effects::Lut, effects::Fill,
                 effects::Mosaic, effects::Posterize, effects::FindEdges, effects::Noise, effects::BlackWhite,
                 effects::Sepia, effects::Invert, effects::Colorize, effects::LumaKey, effects::Twirl, effects::Bulge,
                 effects::Mirror, effects::Vignette, effects::Letterbox, effects::BlurArea, effects::Tone,
                 effects::RadialBlur, effects::BoxBlur, effects::Tint, effects::Tritone, effects::PhotoFilter,
                 effects::DizoreTile, effects::Outline, effects::WaveWarp, effects::Turbulence, effects::Offset,
                 effects::Puppet, effects::CornerPin, effects::Transform, effects::GradientRamp,
                 effects::FourColorGradient, effects::FractalNoise, effects::Checkerboard, effects::Particles,
                 effects::Timecode, effects::LensFlare, effects::SimpleChoker, effects::BevelAlpha, effects::Median,
                 effects::RemoveNoise, effects::Echo, effects::PosterizeTime, effects::Cutout, effects::LinearWipe,
                 effects::RadialWipe, effects::BlockDissolve>;

// One effect. Its copies, moves and comparison are defined once, out of line: the
// variant's are costly to build in every file that copies a layer.
struct Effect : EffectKinds {
    using EffectKinds::EffectKinds;
    using EffectKinds::operator=;

    Effect();
    Effect(const Effect&);
    Effect(Effect&&) noexcept;
    Effect& operator=(const Effect&);
    Effect& operator=(Effect&&) noexcept;
    ~Effect();
    bool operator==(const Effect&) const;
};

inline constexpr std::size_t kEffectKinds = std::variant_size_v<EffectKinds>;

namespace detail {

template <std::size_t... I>
constexpr std::array<std::string_view, sizeof...(I)> kind_ids(std::index_sequence<I...>) {
    return {std::variant_alternative_t<I, EffectKinds>::id...};
}

}  // namespace detail

// The kinds' identifiers (their names in stored documents and in the catalogue), by index.
inline constexpr std::array<std::string_view, kEffectKinds> kEffectKindIds =
    detail::kind_ids(std::make_index_sequence<kEffectKinds>{});

inline std::string_view effect_kind_id(const Effect& effect) { return kEffectKindIds[effect.index()]; }

// What a failed test check prints of an effect: its kind.
void PrintTo(const Effect& effect, std::ostream* out);

struct EffectNode {
    bool enabled = true;  // a disabled node keeps its place and its parameters
    Effect effect;
    bool operator==(const EffectNode&) const = default;
};

}  // namespace model
