// The layer inspector's content section by kind, and those of solids and sounds.

#include <string>
#include <utility>
#include <variant>

#include "animation/kind_functions.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/layer_inspector_edits.hpp"
#include "editor/commands/layer_settings.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/animated_slider_row.hpp"
#include "editor/views/shape_inspector.hpp"
#include "gui/element/div.hpp"
#include "layer_content_sections.hpp"
#include "model/limits.hpp"
#include "model/ui_strings.hpp"
#include "ui/color/custom_color.hpp"
#include "ui/components/button.hpp"
#include "ui/components/section.hpp"
#include "ui/components/slider.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

namespace {

using model::UiRow;
using ui::components::section::Section;

// One slider for the width or the height of a solid. Both sides share this code and differ in id,
// label, value and the side they pass to the command.
gui::AnyElement solid_side_slider(const LayerInspectorFrame& frame, const char* name, UiRow label, double value,
                                  commands::SolidSide side) {
    // The layer id is part of the slider's id, so "solid-w-7" and "solid-w-8" are different
    // elements when the shown layer changes. The range starts at 1 px, which keeps a zero side
    // from being offered, and moves in whole pixels.
    return ui::components::slider::Slider(std::string(name) + "-" + std::to_string(frame.layer.id),
                                          model::ui_string(label), value, 1, model::kMaxSolidSide)
        .unit("px")
        .step(1)
        .decimals(0)
        .on_change(controller::run_on_editor_with<double>(
            frame.weak, [control = frame.control, side](Editor& e, EditorHost& host, double v) {
                // The control is a copy taken from the frame, because the frame is a reference
                // that the callback must not hold on to. It tells the command which layer to
                // resize.
                commands::scrub_solid_size(e, host, control, side, v);
            }));
}

// Colour first, then the two sides and the button that fits the solid to its composition, grouped
// in one row with a tighter column.
gui::AnyElement solid_section(const LayerInspectorFrame& frame, const model::content::Solid& solid) {
    using ui::components::button::Button;
    // A local copy for the colour and button callbacks to capture; they run after this function
    // has returned.
    const commands::LayerControl control = frame.control;
    const std::string same_size = model::ui_string(UiRow::SameSizeAsComposition);
    // The swatch shows the colour as it is at time 0, whatever the playhead, reduced to 8 bits a
    // channel.
    gui::AnyElement swatch = ui::color::CustomColor(
        "solid-colour", commands::swatch_rgb8(animation::animated_value_at_color(solid.color, 0.0)),
        controller::run_on_editor_with<gui::Rgb8>(frame.weak, [control](Editor& e, EditorHost& host, gui::Rgb8 c) {
            // The picked colour goes to the command as three separate channels, and the command
            // decides how the solid stores it.
            commands::set_solid_colour(e, host, control, c.r, c.g, c.b);
        }));
    return Section("solid", model::ui_string(UiRow::SolidColourLayer))
        .row(inspector_colour_row(frame, model::ui_string(UiRow::PaintColour), std::move(swatch)))
        .row(gui::div()
                 .flex()
                 .flex_col()
                 .gap(4)
                 .child(solid_side_slider(frame, "solid-w", UiRow::SolidWidth, solid.width, commands::SolidSide::Width))
                 .child(
                     solid_side_slider(frame, "solid-h", UiRow::SolidHeight, solid.height, commands::SolidSide::Height))
                 .child(Button("solid-comp-size", same_size)
                            .size(ui::components::button::ButtonSize::Small)
                            .tooltip(ui::components::tooltip::Tip(same_size)
                                         .with_description(model::ui_string(UiRow::SameSizeAsCompositionAbout))
                                         .with_other_name("Make Comp Size"))
                            .on_click(controller::run_on_editor(frame.weak, [control](Editor& e, EditorHost& host) {
                                // No size is passed: the command works out the composition's size
                                // when the button is pressed, not when the section was drawn.
                                commands::fit_solid_to_composition(e, host, control);
                            }))));
}

// A sound has a single content setting, its volume, edited in decibels from -48 to 12. The row is
// tied to the layer's property by the path "/content/level", which must match the path the
// property is stored under.
gui::AnyElement sound_section(const LayerInspectorFrame& frame) {
    return Section("sound", model::ui_string(UiRow::SoundLayer))
        .row(render_animated_slider_row(frame.editor, "level-" + std::to_string(frame.layer.id),
                                        model::ui_string(UiRow::RowVolume), frame.layer, -48, 12, "/content/level",
                                        animation::Kind::Number, false, document::ValueUnit::Decibels, 0, frame.weak));
}

}  // namespace

// The content is a variant holding one kind at a time, so at most one test succeeds and their
// order does not matter. A new kind gets no section until a branch is added here.
std::optional<gui::AnyElement> layer_content_section(const LayerInspectorFrame& frame) {
    const model::Content& content = frame.layer.content;
    // The pointer leads into the frame's layer, so the section must copy whatever its callbacks
    // need later.
    if (const auto* solid = std::get_if<model::content::Solid>(&content)) return solid_section(frame, *solid);
    if (std::holds_alternative<model::content::Audio>(content)) return sound_section(frame);
    if (const auto* shape = std::get_if<model::content::Shape>(&content))
        return render_shape_inspector(frame.editor, frame.weak, frame.window, frame.layer.id, shape->items, frame.app);
    if (const auto* camera = std::get_if<model::Camera>(&content)) return camera_section(frame, *camera);
    if (const auto* light = std::get_if<model::Light>(&content)) return light_section(frame, *light);
    return std::nullopt;
}

}  // namespace editor::views
