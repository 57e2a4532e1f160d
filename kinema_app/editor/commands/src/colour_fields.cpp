/*
 * Connects a layer's colour field with the model. Reading finds one representative colour, from a
 * solid, a text fill or the first solid paint of a shape layer, and takes its value at time zero;
 * writing puts a constant colour in the same places through change_control_layer. Swatch bytes and
 * the model's 0 to 1 channels are converted in both directions here.
 */
#include "editor/commands/colour_fields.hpp"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "animation/kind_functions.hpp"
#include "document/shape_item_walks.hpp"
#include "platform/clamp.hpp"

namespace editor::commands {

namespace {

// Limits the channel to 1 before scaling, so 1.2 gives 255 instead of wrapping in the byte.
// Rounding to nearest lets a swatch value survive the round trip: 128 / 255 comes back as 128,
// where cutting off could lose one.
std::uint8_t channel_byte(double c) {
    return static_cast<std::uint8_t>(std::lround(std::min(platform::not_negative(c), 1.0) * 255.0));
}

const model::AnimColor* solid_colour(const model::Paint& paint) {
    const auto* solid = std::get_if<model::SolidPaint>(&paint);
    return solid ? &solid->color : nullptr;
}

// Searches depth first in list order, so a solid paint inside an early group wins over a later
// fill beside it. Paints of another sort, and groups without a solid one, are passed over.
const model::AnimColor* first_solid_paint_colour(const std::vector<model::ShapeItem>& items) {
    for (const model::ShapeItem& item : items) {
        const model::AnimColor* found = nullptr;
        if (const auto* group = std::get_if<model::Group>(&item.v)) found = first_solid_paint_colour(group->items);
        if (const auto* fill = std::get_if<model::FillItem>(&item.v)) found = solid_colour(fill->paint);
        if (const auto* stroke = std::get_if<model::StrokeItem>(&item.v)) found = solid_colour(stroke->paint);
        if (found) return found;
    }
    return nullptr;
}

// The pointer leads into the layer and lasts only as long as the layer is left alone; null means
// there is no colour to show.
const model::AnimColor* layer_colour(const model::Layer& layer) {
    if (const auto* solid = std::get_if<model::content::Solid>(&layer.content)) return &solid->color;
    if (const auto* text = std::get_if<model::TextLayer>(&layer.content)) return &text->fill;
    if (const auto* shape = std::get_if<model::content::Shape>(&layer.content))
        return first_solid_paint_colour(shape->items);
    return nullptr;
}

}  // namespace

std::optional<model::Color> field_colour(const model::Layer& layer) {
    const model::AnimColor* colour = layer_colour(layer);
    if (!colour) return std::nullopt;
    // The field shows the colour at time zero, wherever the playhead is.
    return animation::animated_value_at_color(*colour, 0.0);
}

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
        // Assigning a constant replaces the whole animated colour, including any keys it had.
        // Layers of other kinds pass through unchanged.
        if (auto* solid = std::get_if<model::content::Solid>(&layer.content)) solid->color = colour;
        if (auto* text = std::get_if<model::TextLayer>(&layer.content)) text->fill = colour;
        if (auto* shape = std::get_if<model::content::Shape>(&layer.content))
            document::set_solid_paint_color(shape->items, *colour.constant());
        return Refusal::Done;
    });
}

}  // namespace editor::commands
