// The inspector's character style: font family and weight, size, spacing, colour, outline
// and capitals.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "animation/kind_functions.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/text_inspector_edits.hpp"
#include "editor/controller/editor_dropdowns.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/animated_slider_row.hpp"
#include "editor/views/text_inspector.hpp"
#include "model/ui_strings.hpp"
#include "text_inspector_rows.hpp"
#include "ui/color/custom_color.hpp"
#include "ui/components/section.hpp"
#include "ui/components/slider.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// Pairs the number a menu entry stores with the label it shows.
struct WeightChoice {
    std::uint16_t weight;
    UiRow label;
};

// These are the weights the menu can set. A layer may hold another weight, such as 600, so the
// button's label is not looked up here but comes from weight_band.
constexpr std::array<WeightChoice, 5> kWeights{{{300, UiRow::LightWeight},
                                                {400, UiRow::RegularWeight},
                                                {500, UiRow::MediumWeight},
                                                {700, UiRow::BoldWeight},
                                                {900, UiRow::BlackWeight}}};

// Adds the layer to the element id, as in "size-42", so that sliders of different layers do not
// share one id.
std::string id_of(const char* name, std::uint64_t layer) { return std::string(name) + std::to_string(layer); }

// The menu of up to 400 families is made only when it opens.
gui::AnyElement font_dropdown(const TextInspectorFrame& frame) {
    // The closure holds its own `families`, `control` and `weak`, since it runs when the menu
    // opens, after `frame` may have ended.
    return controller::icon_button_made_on_open(
        "font", frame.text.style.family,
        [families = frame.editor.font_families, control = frame.control, weak = frame.weak] {
            std::vector<controller::DropdownOption> options;
            // With no family list the menu opens empty. The button still shows the layer's own
            // family, which is read from its style and not from the list.
            if (!families) return options;
            // Families past kFontMenuLength are left out, and a shorter list is offered whole.
            const std::size_t listed = std::min(families->size(), kFontMenuLength);
            options.reserve(listed);
            for (std::size_t i = 0; i < listed; ++i) {
                // Each option keeps a copy of its family name, so a choice does not need the list
                // or an index into it.
                options.push_back({(*families)[i], controller::run_on_editor(weak, [control, family = (*families)[i]](
                                                                                       Editor& e, EditorHost& host) {
                                       commands::set_text_family(e, host, control, family);
                                   })});
            }
            return options;
        });
}

// Unlike the font menu, this one is built on every render, which is cheap with five fixed entries.
// Each entry captures its weight number, so the order of kWeights can change without changing what
// a choice sets.
gui::AnyElement weight_dropdown(const TextInspectorFrame& frame) {
    std::vector<controller::DropdownOption> options;
    for (const WeightChoice& choice : kWeights) {
        options.push_back({model::ui_string(choice.label),
                           controller::run_on_editor(
                               frame.weak, [control = frame.control, w = choice.weight](Editor& e, EditorHost& host) {
                                   commands::set_text_weight(e, host, control, w);
                               })});
    }
    return controller::icon_button("weight", model::ui_string(weight_band(frame.text.style.weight)),
                                   std::move(options));
}

// A slider row for a style number that is reached by its path in the layer. The caller picks the
// limits and the unit; the rest is the same for size, letter spacing and outline width.
gui::AnyElement number_row(const TextInspectorFrame& frame, const char* id, UiRow label, const char* path, double min,
                           double max, document::ValueUnit unit) {
    return render_animated_slider_row(frame.editor, id_of(id, frame.layer.id), model::ui_string(label), frame.layer,
                                      min, max, path, animation::Kind::Number, false, unit, 0, frame.weak);
}

// Line spacing uses a plain slider and its own command instead of number_row, so it has no value
// path. slider_length turns the stored leading into the number shown, on a scale of 0 to 600 px in
// whole steps.
gui::AnyElement line_spacing(const TextInspectorFrame& frame) {
    const std::string title = model::ui_string(UiRow::LineSpacing);
    return ui::components::slider::Slider(id_of("leading-", frame.layer.id), title,
                                          slider_length(frame.text.style.leading), 0, 600)
        .unit("px")
        .step(1)
        .decimals(0)
        .tip(ui::components::tooltip::Tip(title)
                 .with_description(model::ui_string(UiRow::LineSpacingAbout))
                 .with_other_name("Leading"))
        .on_change(controller::run_on_editor_with<double>(
            frame.weak, [control = frame.control](Editor& e, EditorHost& host, double v) {
                commands::set_text_line_spacing(e, host, control, v);
            }));
}

// Serves both the text colour and the outline colour; `pick` is the command that receives the
// chosen red, green and blue bytes. The swatch shows an animated colour as it is at time 0, not at
// the playhead.
gui::AnyElement swatch(const TextInspectorFrame& frame, const char* id, const model::AnimColor& colour,
                       void (*pick)(Editor&, EditorHost&, const commands::LayerControl&, std::uint8_t, std::uint8_t,
                                    std::uint8_t)) {
    return ui::color::CustomColor(
        id, commands::swatch_rgb8(animation::animated_value_at_color(colour, 0.0)),
        controller::run_on_editor_with<gui::Rgb8>(
            frame.weak, [control = frame.control, pick](Editor& e, EditorHost& host, gui::Rgb8 c) {
                pick(e, host, control, c.r, c.g, c.b);
            }));
}

}  // namespace

// Assembles the rows from top to bottom. Rows come in three kinds: labelled dropdowns and
// swatches, sliders, and switches, where sliders and switches are given their label directly and
// the others are wrapped in labelled_row.
gui::AnyElement text_character_section(const TextInspectorFrame& frame) {
    using document::ValueUnit;
    // Copied out of the frame so that the switch handlers below can capture it by value.
    const commands::LayerControl control = frame.control;
    ui::components::section::Section section("character", model::ui_string(UiRow::CharacterTitle));
    // Size starts at 4 and so cannot be dragged to nothing, while letter spacing may go down to
    // -200 to pull letters together and has no unit.
    section.row(labelled_row(frame, model::ui_string(UiRow::RowFont), font_dropdown(frame)))
        .row(labelled_row(frame, model::ui_string(UiRow::RowWeight), weight_dropdown(frame)))
        .row(number_row(frame, "size-", UiRow::RowTextSize, "/content/style/size", 4, 600, ValueUnit::Px))
        .row(number_row(frame, "tracking-", UiRow::RowLetterSpacing, "/content/style/tracking", -200, 1000,
                        ValueUnit::Plain))
        .row(line_spacing(frame))
        .row(labelled_row(frame, model::ui_string(UiRow::RowTextColour),
                          swatch(frame, "text-fill", frame.text.fill, commands::set_text_colour)))
        .row(switch_row(
            frame, "outline", model::ui_string(UiRow::RowOutline), frame.text.stroke.has_value(),
            [control](Editor& e, EditorHost& host, bool on) { commands::set_text_outline(e, host, control, on); }))
        .row(switch_row(
            frame, "caps", model::ui_string(UiRow::AllCapitals), frame.text.style.all_caps,
            [control](Editor& e, EditorHost& host, bool on) { commands::set_text_all_caps(e, host, control, on); }));
    // Having an outline means that the optional stroke is set, which is also what the switch above
    // shows. These rows read `stroke->color` and address "/content/stroke/width", so they must
    // stay inside this check. Turning the outline on makes them appear at a later render, once the
    // layer holds a stroke.
    if (frame.text.stroke) {
        section
            .row(labelled_row(frame, model::ui_string(UiRow::RowOutlineColour),
                              swatch(frame, "text-outline", frame.text.stroke->color, commands::set_outline_colour)))
            .row(
                number_row(frame, "outline-w-", UiRow::RowOutlineWidth, "/content/stroke/width", 0, 60, ValueUnit::Px));
    }
    return section;
}

}  // namespace editor::views
