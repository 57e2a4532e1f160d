/*
 * Draws the form of one template layer: its field label, a text input if it is a text layer, and a
 * colour swatch if it has a field colour. The input lives in the window's element state and so
 * outlasts a single render, while the rest is rebuilt each time. On every render the text that the
 * input was based on is compared with the layer's text at the playhead, and a difference refills
 * the input.
 */
#include "editor/views/template_fields.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "document/sessions/session_view.hpp"
#include "document/templates/template_fields.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/commands/text_from_input.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "layer_text_input.hpp"
#include "model/ui_strings.hpp"
#include "ui/color/custom_color.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using gui::div;

// Session, comp and layer all enter the key, as in "field-text-3-1-7", so that switching to
// another project or comp does not pick up an input made for a different layer.
std::string field_key(const commands::LayerControl& control) {
    return "field-text-" + std::to_string(control.session_number) + "-" + std::to_string(control.comp) + "-" +
           std::to_string(control.layer);
}

gui::Entity<gui_kit::InputState> text_field(const commands::LayerControl& control, TextBasis shown,
                                            const controller::WeakEditor& weak, gui::Window& window, gui::App& app) {
    // The state starts as an empty optional, which is how the first render of a layer is told from
    // later ones.
    const std::shared_ptr<std::optional<TypedTextInput>> field = window.element_state<std::optional<TypedTextInput>>(
        gui::ElementId(field_key(control)), [] { return std::optional<TypedTextInput>(); });
    // A text of several lines gets an input of several lines, or the input's own text would
    // join them and the first keystroke would set that.
    const bool lines = shown.text.find('\n') != std::string::npos;
    // An input keeps its line mode, so a text that gains its first line break, or loses its last
    // one, gets a new input in place of the old. If the mode fits and the basis is unchanged,
    // neither branch runs and the input is left as it is.
    if (!*field || app.read((*field)->input).is_multi_line() != lines) {
        *field = layer_text_input(control, std::move(shown), lines, weak, window, app);
    } else if ((*field)->basis->text != shown.text) {
        // The project changed under the input: it shows the layer's text again.
        refill_layer_text_input(**field, std::move(shown), app);
    }
    return (*field)->input;
}

// The swatch id uses the layer id, while the edit is addressed by the whole LayerControl, captured
// by value for the later pick.
gui::AnyElement colour_row(const commands::LayerControl& control, const model::Color& colour,
                           const controller::WeakEditor& weak, const ui::Palette& palette) {
    return div()
        .flex()
        .flex_row()
        .items_center()
        .gap(8)
        .child(ui::with_text_style(div(), ui::preset::caption)
                   .text_color(palette.text_muted)
                   .child(model::ui_string(model::UiRow::PaintColour)))
        .child(ui::color::CustomColor(
            "field-colour-" + std::to_string(control.layer), commands::swatch_rgb8(colour),
            controller::run_on_editor_with<gui::Rgb8>(weak, [control](Editor& e, EditorHost& host, gui::Rgb8 c) {
                commands::set_field_colour(e, host, control, c.r, c.g, c.b);
            })));
}

}  // namespace

gui::AnyElement render_template_fields(const Editor& editor, const model::Layer& layer,
                                       const controller::WeakEditor& weak, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    gui::Div form = div().flex().flex_col().gap(4);
    const auto mark = layer.extra.entries.find(std::string(document::template_fields::kKey));
    std::string label;
    // The mark is free-form extra data, so an entry that is not a string is treated like a missing
    // one: no heading is drawn and `label` stays empty.
    if (mark != layer.extra.entries.end() && mark->second.is_string()) {
        label = document::template_field_label(mark->second.str());
        form.child(ui::with_text_style(div(), ui::preset::caption_strong).text_color(palette.text_muted).child(label));
    }
    const document::DocumentSession* session = document::current_session(editor.documents);
    // Both inputs need a session to address their edits to, so without one the form holds the
    // heading at most.
    if (!session) return form;
    const commands::LayerControl control{session->session_number, session->comp_in_view, layer.id};
    // The playhead is passed along with the text read at that time, so the basis records both
    // together.
    if (std::holds_alternative<model::TextLayer>(layer.content))
        form.child(gui_kit::text_input(
                       text_field(control, {session->playhead, commands::layer_text_at(layer, session->playhead)}, weak,
                                  window, app))
                       .label(label));
    // Independent of the text check, so a layer can show both fields, one of them, or neither.
    if (const std::optional<model::Color> colour = commands::field_colour(layer))
        form.child(colour_row(control, *colour, weak, palette));
    return form;
}

}  // namespace editor::views
