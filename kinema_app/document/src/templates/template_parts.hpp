#pragma once
// The pieces every built-in template is put together from.

#include <string_view>
#include <utility>
#include <vector>

#include "animation/key_value_services.hpp"
#include "document/presets/animation_preset.hpp"
#include "document/templates/template_kind.hpp"
#include "model/project.hpp"

namespace document::templates {

// A colour of three numbers out of 255, opaque.
constexpr model::Color rgb(double r, double g, double b) { return model::Color{r / 255, g / 255, b / 255, 1}; }

inline constexpr model::Color kWhite = rgb(255, 255, 255);
inline constexpr model::Color kYellow = rgb(255, 209, 102);
inline constexpr model::Color kPink = rgb(224, 54, 122);

// A keyed track of bezier keys with the default ease, (time, value) each; `fallback` as a
// constant when the keys do not validate.
template <class T>
animation::Animated<T> keyed(std::vector<std::pair<double, T>> points, T fallback) {
    std::vector<animation::Key<T>> keys;
    for (auto& [time, value] : points) keys.push_back(animation::key_at(time, std::move(value), animation::Interp::Bezier));
    auto built = animation::param_from_keys(false, std::move(keys), fallback);
    return built ? std::move(*built) : animation::Animated<T>(std::move(fallback));
}

// A new composition of `project` named, timed and paced as the template's row, of
// `width` by `height`, with `background`, ready for its layers.
model::Composition& template_comp(model::Project& project, const TemplateInfo& info, std::uint32_t width,
                                  std::uint32_t height, model::Color background);

// The layer with the next free id, at the end of the composition's list; the reference
// lasts until the list changes.
model::Layer& append_layer(model::Composition& comp, model::Layer layer);

// The project's one composition, made the main one.
model::Project with_main(model::Project project);

// The preset, smooth, over `length` seconds from `at`; its answer is not checked.
void apply_preset(model::Layer& layer, AnimationPreset preset, double at, double length,
                  const model::Composition& comp);

// A visible group at `position` with the identity transform otherwise.
model::ShapeItem plain_group(std::string_view name, model::Vec2 position, std::vector<model::ShapeItem> items);

// A solid stroke with round caps and joins and no dashes.
model::ShapeItem round_stroke(model::Color colour, double width);

}  // namespace document::templates
