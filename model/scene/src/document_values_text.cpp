/*
 * Gives the scene texts their innermost parts: constants, masks, effects, blur settings and enum
 * words. The constant_text overloads are what the animated_text template calls once it has found a
 * constant, so a new animated type needs an overload here. Lists are joined by hand around one
 * Record for each element.
 */
#include "document_values_text.hpp"

#include <array>
#include <iterator>
#include <span>

#include "model/enum_names.hpp"

namespace model::scene {

namespace {

using diagnostic_format::Record;

// Copies the word into a string of its own, so callers do not depend on the name table.
template <class E>
std::string word(std::span<const std::string_view> words, E v) {
    return std::string(name_or_unknown(words, v));
}

}  // namespace

// The flag is unused but must be accepted, because animated_text passes it for every type. The
// number is the shortest that reads back as the same double, so 0.1 stays "0.1".
std::string constant_text(double v, bool) { return fmt::format("{}", v); }

// Degrees, written as a bare number without a unit.
std::string constant_text(Angle v, bool) { return fmt::format("{}", v.degrees); }

std::string constant_text(const Vec2& v, bool ml) {
    return Record("Vec2", ml).field("x", v.x).field("y", v.y).finish();
}

std::string constant_text(const Color& v, bool ml) {
    return Record("Color", ml).field("r", v.r).field("g", v.g).field("b", v.b).field("a", v.a).finish();
}

// Shows how many vertices there are, not where they lie, which keeps masks short in a log; two
// different paths can read the same.
std::string constant_text(const animation::Path& v, bool ml) {
    return Record("Path", ml).raw("vertices", fmt::format("{}", v.vertices.size())).field("closed", v.closed).finish();
}

// No masks give "[]". The separator goes before every element but the first, so none is left at
// the end.
std::string masks_text(const std::vector<Mask>& masks, bool ml) {
    std::string out = "[";
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const Mask& m = masks[i];
        if (i) out += ", ";
        out += Record("Mask", ml)
                   .raw("path", animated_text(m.path, ml))
                   .raw("mode", word(kMaskModeNames, m.mode))
                   .field("inverted", m.inverted)
                   .raw("feather", animated_text(m.feather, ml))
                   .raw("opacity", animated_text(m.opacity, ml))
                   .raw("expansion", animated_text(m.expansion, ml))
                   .finish();
    }
    return out + "]";
}

// The settings of an effect are left out; its kind and its switch are what the text tells.
std::string effects_text(const std::vector<EffectNode>& effects, bool ml) {
    std::string out = "[";
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (i) out += ", ";
        out += Record("EffectNode", ml)
                   .field("enabled", effects[i].enabled)
                   .raw("effect", effect_kind_id(effects[i].effect))
                   .finish();
    }
    return out + "]";
}

std::string dizore_blur_text(const DizoreBlur& blur, bool ml) {
    return Record("DizoreBlur", ml)
        .field("shutter_angle", blur.shutter_angle)
        .field("shutter_phase", blur.shutter_phase)
        .field("samples", blur.samples)
        .finish();
}

std::string blend_text(BlendMode mode) { return word(kBlendModeNames, mode); }

std::string matte_mode_text(MatteMode mode) { return word(kMatteModeNames, mode); }

}  // namespace model::scene
