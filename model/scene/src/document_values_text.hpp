#pragma once
// Diagnostic texts of the document values that scene records hold: colours, animated
// values, masks, effect nodes and dizore-blur settings.

#include <string>
#include <vector>

#include "model/animated_types.hpp"
#include "model/diagnostic_format.hpp"
#include "model/effect.hpp"
#include "model/layer.hpp"
#include "model/project.hpp"

namespace model::scene {

std::string constant_text(double v, bool multiline);
std::string constant_text(Angle v, bool multiline);
std::string constant_text(const Vec2& v, bool multiline);
std::string constant_text(const Color& v, bool multiline);
std::string constant_text(const animation::Path& v, bool multiline);

// A constant as its value, a track by its number of keys, separate parts one by one.
template <class T>
std::string animated_text(const animation::Animated<T>& value, bool multiline) {
    if (const T* constant = value.constant()) return constant_text(*constant, multiline);
    if (const auto* track = value.track()) return fmt::format("Track({} keys)", track->keys().size());
    std::string out = "Separate([";
    const auto& parts = *value.separate();
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + animated_text(parts[i], multiline);
    return out + "])";
}

std::string masks_text(const std::vector<Mask>& masks, bool multiline);
std::string effects_text(const std::vector<EffectNode>& effects, bool multiline);
std::string dizore_blur_text(const DizoreBlur& blur, bool multiline);
std::string blend_text(BlendMode mode);
std::string matte_mode_text(MatteMode mode);

}  // namespace model::scene
