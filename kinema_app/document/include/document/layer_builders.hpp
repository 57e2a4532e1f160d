#pragma once
// New layers of each kind, made for one composition. A builder answers a detached layer
// with id 0: the caller gives it its id and puts it into the composition.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.hpp"

namespace document {

// A shape layer holding `items`, named `name`.
model::Layer new_layer_record(const model::Composition& comp, std::vector<model::ShapeItem> items,
                              std::string name);

model::Layer new_null_layer(const model::Composition& comp);
model::Layer new_light_layer(const model::Composition& comp);
model::Layer new_camera_layer(const model::Composition& comp);
model::Layer new_adjustment_layer(const model::Composition& comp);

// White, bold, centred text in `family`, sized to the composition's height.
model::Layer new_text_layer(const model::Composition& comp, std::string text, std::string family);

// The first non-blank line of the text, trimmed and cut to 40 characters; "Text" when
// every line is blank.
std::string text_layer_name(std::string_view text);

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// A solid of `size` (the composition's when not given), centred in the composition.
model::Layer new_solid_layer(const model::Composition& comp, model::Color color,
                             std::optional<PixelSize> size = std::nullopt);

// A layer showing or playing the asset; pictures and videos centred and shrunk to fit.
model::Layer new_footage_layer(const model::Composition& comp, const model::Asset& asset);

// A layer showing `shown` centred in `comp`. The caller rules out a cycle first.
model::Layer new_precomp_layer(const model::Composition& comp, const model::Composition& shown);

}  // namespace document
