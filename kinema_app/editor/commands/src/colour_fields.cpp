#include "editor/commands/colour_fields.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "document/shape_item_walks.hpp"
#include "platform/clamp.hpp"

namespace editor::commands {

namespace {

std::uint8_t channel_byte(double c) {
    return static_cast<std::uint8_t>(std::lround(std::min(platform::not_negative(c), 1.0) * 255.0));
}

}  // namespace

model::Color swatch_colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return model::Color{r / 255.0, g / 255.0, b / 255.0, 1.0};
}

gui::Rgb8 swatch_rgb8(const model::Color& colour) {
    return {channel_byte(colour.r), channel_byte(colour.g), channel_byte(colour.b)};
}

void set_field_colour(Editor& editor, EditorHost& host, const LayerControl& control, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b) {
    const model::AnimColor colour = swatch_colour(r, g, b);
    (void)change_control_layer(editor, host, ui_text(model::UiRow::StepColour), control, [&](model::Layer& layer) {
        if (auto* solid = std::get_if<model::content::Solid>(&layer.content)) solid->color = colour;
        if (auto* text = std::get_if<model::TextLayer>(&layer.content)) text->fill = colour;
        if (auto* shape = std::get_if<model::content::Shape>(&layer.content))
            document::set_solid_paint_color(shape->items, *colour.constant());
        return Refusal::Done;
    });
}

}  // namespace editor::commands
