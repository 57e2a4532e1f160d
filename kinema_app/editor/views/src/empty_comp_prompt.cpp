/*
 * Draws a small pill near the bottom of its container, with a hint and a button that dispatches
 * the action for new text.
 */
#include "editor/views/empty_comp_prompt.hpp"

#include "editor/actions.hpp"
#include "editor/controller/action_clicks.hpp"
#include "gui/element/div.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/button.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

gui::AnyElement empty_comp_prompt(const ui::Palette& palette) {
    using ui::components::button::Button;
    // Stopping the event on the pill covers its padding and the hint as well as the button. Only
    // left presses are held back; those of other buttons go on to whatever lies behind.
    gui::Div pill = gui::div()
                        .flex()
                        .flex_row()
                        .items_center()
                        .px(14)
                        .py(8)
                        .gap(8)
                        .rounded(12)
                        .bg(palette.raised)
                        .shadow(ui::pill_shadows(palette))
                        // A press here is the button's, not the viewer's tool's.
                        .on_mouse_down(gui::MouseButton::Left, [](const gui::MouseDownEvent&, gui::Window&,
                                                                  gui::App& app) { app.stop_propagation(); })
                        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                   .text_color(palette.text_secondary)
                                   .child(model::ui_string(model::UiRow::StartWithWordsOrShape)))
                        .child(Button("viewer-add-text", model::ui_string(model::UiRow::ViewerNewText))
                                   .icon("type")
                                   .size(ui::components::button::ButtonSize::Small)
                                   .variant(ui::components::button::ButtonVariant::Secondary)
                                   .on_click(controller::dispatch_editor_action(kinema::NewText{})));
    // An absolute box can't centre itself, so this one spans the full width and centres the pill
    // within it, 16 above the bottom edge. The press handler sits on the pill and not here, so
    // presses in the empty strip beside it are not stopped by this code.
    return gui::div().absolute().left(0).right(0).bottom(16).flex().flex_row().justify_center().child(std::move(pill));
}

}  // namespace editor::views
