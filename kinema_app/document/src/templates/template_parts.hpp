#pragma once
// The pieces every built-in template is put together from.

#include <string_view>
#include <utility>
#include <vector>

#include "document/presets/animation_preset.hpp"
#include "document/templates/template_kind.hpp"
#include "model/project.hpp"
#include "project_building.hpp"

namespace document::templates {

using building::append_layer;
using building::keyed_track;
using building::with_main;

// A colour of three numbers out of 255, opaque.
constexpr model::Color rgb(double r, double g, double b) { return model::Color{r / 255, g / 255, b / 255, 1}; }

inline constexpr model::Color kWhite = rgb(255, 255, 255);
inline constexpr model::Color kYellow = rgb(255, 209, 102);
inline constexpr model::Color kPink = rgb(224, 54, 122);

// A new composition of `project` named, timed and paced as the template's row, of
// `width` by `height`, with `background`, ready for its layers.
model::Composition& template_comp(model::Project& project, const TemplateInfo& info, std::uint32_t width,
                                  std::uint32_t height, model::Color background);

// The preset, smooth, over `length` seconds from `at`; its answer is not checked.
void apply_preset(model::Layer& layer, AnimationPreset preset, double at, double length,
                  const model::Composition& comp);

// A visible group at `position` with the identity transform otherwise.
model::ShapeItem plain_group(std::string_view name, model::Vec2 position, std::vector<model::ShapeItem> items);

// A solid stroke with round caps and joins and no dashes.
model::ShapeItem round_stroke(model::Color colour, double width);

}  // namespace document::templates
