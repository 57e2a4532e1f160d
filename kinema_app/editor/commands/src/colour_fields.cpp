#include "editor/commands/colour_fields.hpp"

#include <variant>
#include <vector>

#include "model/shape.hpp"

namespace editor::commands {

namespace {

void paint_solid(model::Paint& paint, const model::AnimColor& colour) {
    if (auto* solid = std::get_if<model::SolidPaint>(&paint)) solid->color = colour;
}

void recolour_items(std::vector<model::ShapeItem>& items, const model::AnimColor& colour) {
    for (model::ShapeItem& item : items) {
        if (auto* group = std::get_if<model::Group>(&item.v)) recolour_items(group->items, colour);
        if (auto* fill = std::get_if<model::FillItem>(&item.v)) paint_solid(fill->paint, colour);
        if (auto* stroke = std::get_if<model::StrokeItem>(&item.v)) paint_solid(stroke->paint, colour);
    }
}

}  // namespace

model::Color swatch_colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return model::Color{r / 255.0, g / 255.0, b / 255.0, 1.0};
}

void set_field_colour(Editor& editor, EditorHost& host, const LayerControl& control, std::uint8_t r, std::uint8_t g,
                      std::uint8_t b) {
    const model::AnimColor colour = swatch_colour(r, g, b);
    (void)change_control_layer(editor, host, ui_text(model::UiRow::StepColour), control, [&](model::Layer& layer) {
        if (auto* solid = std::get_if<model::content::Solid>(&layer.content)) solid->color = colour;
        if (auto* text = std::get_if<model::TextLayer>(&layer.content)) text->fill = colour;
        if (auto* shape = std::get_if<model::content::Shape>(&layer.content)) recolour_items(shape->items, colour);
        return Refusal::Done;
    });
}

}  // namespace editor::commands
