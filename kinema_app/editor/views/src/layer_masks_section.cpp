/*
 * Draws the masks of the shown layer as cards and wires their controls to the mask commands. A
 * mask is known by its zero-based position in the layer's list, and that one number goes into the
 * element ids, the property paths and the handlers of its card. The cards are rebuilt from the
 * layer on each render, so the positions follow the list as it then stands. Handlers run after the
 * render and therefore hold copies of the layer control and the position, not the frame.
 */
#include "layer_masks_section.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/actions.hpp"
#include "editor/commands/mask_edits.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/editor_dropdowns.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/animated_slider_row.hpp"
#include "editor/views/bar_button.hpp"
#include "gui/element/div.hpp"
#include "inspector_choices.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "ui/components/button.hpp"
#include "ui/components/section.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using gui::div;
using model::MaskMode;
using model::UiRow;

// In the order the mode menu lists them.
constexpr std::array<Choice<MaskMode>, 5> kModes{{{MaskMode::Add, UiRow::MaskModeAdd},
                                                  {MaskMode::Subtract, UiRow::MaskModeSubtract},
                                                  {MaskMode::Intersect, UiRow::MaskModeOverlap},
                                                  {MaskMode::Difference, UiRow::MaskModeDifference},
                                                  {MaskMode::None, UiRow::MaskModeOff}}};

// Binds a step to the frame's editor handle, for the buttons that need nothing from the click
// itself.
ui::Handler on_editor(const LayerInspectorFrame& frame, EditorStep step) {
    return controller::run_on_editor(frame.weak, std::move(step));
}

// The handler passes on the layer control and the mask's position with the chosen mode.
// MaskModeOff is the label handed over for a mode that the table does not list.
gui::AnyElement mode_dropdown(const LayerInspectorFrame& frame, std::uint32_t mask, MaskMode current) {
    return choice_dropdown<MaskMode>(frame, "mask-mode-" + std::to_string(mask), kModes,
                                     shown_choice(kModes, current, UiRow::MaskModeOff),
                                     [control = frame.control, mask](Editor& e, EditorHost& h, const MaskMode& mode) {
                                         commands::choose_mask_mode(e, h, control, mask, mode);
                                     });
}

// The title, the mode menu and the two buttons of one card. The position must be within the
// layer's mask list, as it is used to index it unchecked.
gui::AnyElement header(const LayerInspectorFrame& frame, std::uint32_t mask, bool editing) {
    const std::string index = std::to_string(mask);
    // The buttons are given pointers into these strings, so both have to live until the row is
    // built.
    const std::string edit_id = "mask-edit-" + index;
    const std::string delete_id = "mask-del-" + index;
    const commands::LayerControl control = frame.control;
    // People count from one while the list counts from zero: position 0 is titled as mask 1, but
    // its buttons are mask-edit-0 and mask-del-0.
    return div()
        .flex()
        .flex_row()
        .gap(6)
        .items_center()
        .child(ui::with_text_style(div(), ui::preset::body_strong)
                   .flex_1()
                   .min_w(0)
                   .child(platform::fill_placeholders(model::ui_text(UiRow::MaskN), {{"n", std::to_string(mask + 1)}})))
        .child(mode_dropdown(frame, mask, frame.layer.masks[mask].mode))
        .child(bar_button({edit_id.c_str(),
                           "icons/pen-tool.svg",
                           {UiRow::MenuEditPoints, UiRow::MaskEditPointsAbout},
                           nullptr,
                           on_editor(frame,
                                     [control, mask, editing](Editor& e, EditorHost& h) {
                                         // The command receives the state the button was drawn
                                         // with, so the click acts on what the user saw. The same
                                         // flag is passed to the button as its last value.
                                         commands::toggle_mask_edit_points(e, h, control, mask, editing);
                                     }),
                           editing}))
        .child(bar_button({delete_id.c_str(),
                           "icons/trash.svg",
                           {UiRow::MenuDelete},
                           nullptr,
                           on_editor(frame, [control, mask](Editor& e, EditorHost& h) {
                               commands::delete_mask(e, h, control, mask);
                           })}));
}

gui::AnyElement card(const LayerInspectorFrame& frame, std::uint32_t mask) {
    // This reference is for drawing only; the handlers below take the control and the position
    // instead.
    const model::Mask& shown = frame.layer.masks[mask];
    const std::string index = std::to_string(mask);
    // The slider ids end in the layer id, so the first mask of two different layers does not share
    // a slider: for layer 42 the ids are mask-feather-0-42 and mask-exp-0-42.
    const std::string layer = std::to_string(frame.layer.id);
    const commands::LayerControl control = frame.control;
    // Both the layer and the position have to match the focus, so at most one card of the
    // inspector shows as being edited.
    const bool editing = frame.session.selection.focus == document::MaskFocus{frame.layer.id, mask};
    // Names the mask in full, down to the document and composition, because the menu command gets
    // only this target and the pointer position.
    const CardTarget target{CardTarget::Kind::Mask, frame.layer.id, {mask}, {control.session_number, control.comp}};
    // The two sliders address their values by path within the layer: for position 2 these are
    // /masks/2/feather and /masks/2/expansion. The soft edge runs from 0 to 300 px, while grow
    // runs from -200 to 200 px and so can go below zero.
    return div()
        .id("mask-card-" + index)
        .flex()
        .flex_col()
        .gap(4)
        .on_mouse_down(gui::MouseButton::Right,
                       controller::run_on_editor_for<gui::MouseDownEvent>(
                           frame.weak,
                           [target](Editor& e, EditorHost& h, const gui::MouseDownEvent& event) {
                               commands::open_card_menu(e, h, event.position, target);
                           }))
        .child(header(frame, mask, editing))
        .child(inspector_switch_row(frame, "mask-inv-" + index, model::ui_string(UiRow::MenuInvert), shown.inverted,
                                    [control, mask](Editor& e, EditorHost& h, bool on) {
                                        commands::set_mask_inverted(e, h, control, mask, on);
                                    }))
        .child(render_animated_slider_row(frame.editor, "mask-feather-" + index + "-" + layer,
                                          model::ui_string(UiRow::RowSoftEdge), frame.layer, 0, 300,
                                          "/masks/" + index + "/feather", animation::Kind::Number, false,
                                          document::ValueUnit::Px, 0, frame.weak))
        .child(render_animated_slider_row(
            frame.editor, "mask-exp-" + index + "-" + layer, model::ui_string(UiRow::RowGrow), frame.layer, -200, 200,
            "/masks/" + index + "/expansion", animation::Kind::Number, false, document::ValueUnit::Px, 0, frame.weak));
}

// Unlike the buttons on a card, this one dispatches an editor action that carries no layer or
// mask, so the action's handler has to find its own target.
gui::AnyElement new_mask_button() {
    return ui::components::button::Button("mask-new", model::ui_string(UiRow::MenuNewMask))
        .tooltip(tip_of({UiRow::MenuNewMask, UiRow::NewMaskAbout, "secondary-shift-n"}))
        .on_click(controller::dispatch_editor_action(kinema::NewMask{}));
}

}  // namespace

gui::AnyElement layer_masks_section(const LayerInspectorFrame& frame) {
    ui::components::section::Section section("masks", model::ui_string(UiRow::MasksTitle));
    section.hint(model::ui_string(UiRow::MasksAbout));
    // The hint takes the place of the cards only; the button for a new mask follows either way.
    if (frame.layer.masks.empty()) {
        section.row(ui::with_text_style(div(), ui::preset::caption)
                        .text_color(frame.palette.text_secondary)
                        .child(model::ui_string(UiRow::NoMasksHint)));
    }
    // List order is card order. The index is narrowed to the 32-bit type that the mask focus and
    // the commands use.
    for (std::size_t i = 0; i < frame.layer.masks.size(); ++i) section.row(card(frame, static_cast<std::uint32_t>(i)));
    section.row(new_mask_button());
    return section;
}

}  // namespace editor::views
