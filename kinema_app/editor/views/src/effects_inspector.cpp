/*
 * Shows a layer's effects as a column of sections in stack order, each with a switch and five
 * buttons in its header and the parameter rows below. The header and the rows of a section share
 * one effect control, through which their handlers find the effect to edit. A right press on a
 * section opens a menu for that effect. A layer without effects gets a message with a button that
 * reveals the effects instead.
 */
#include "editor/views/effects_inspector.hpp"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "document/sessions/documents.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/actions.hpp"
#include "editor/commands/effect_row_edits.hpp"
#include "editor/commands/layer_box_size.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/bar_button.hpp"
#include "effect_param_rows.hpp"
#include "gui-kit/switch.hpp"
#include "gui/element/div.hpp"
#include "layer_inspector_frame.hpp"
#include "model/catalogue.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "ui/appearance.hpp"
#include "ui/components/empty.hpp"
#include "ui/components/section.hpp"
#include "ui/palette.hpp"

namespace editor::views {

namespace {

using document::EffectStackOp;
using model::UiRow;

// The header's buttons in their order; the one without a stack edit resets.
struct HeaderButton {
    // First part of the button's element id. The effect's index is added, so "fx-up" in the third
    // section becomes "fx-up-2".
    const char* word;
    const char* icon;
    UiRow tip;
    // Empty for the reset button, which runs its own command because a reset is not sent as a
    // stack edit.
    std::optional<EffectStackOp::Code> code;
};

constexpr HeaderButton kHeaderButtons[] = {
    {"fx-up", "icons/arrow-up.svg", UiRow::MenuMoveUp, EffectStackOp::Code::MoveUp},
    {"fx-down", "icons/arrow-down.svg", UiRow::MenuMoveDown, EffectStackOp::Code::MoveDown},
    {"fx-dup", "icons/copy.svg", UiRow::MenuDuplicate, EffectStackOp::Code::Duplicate},
    {"fx-reset", "icons/undo-2.svg", UiRow::MenuReset, std::nullopt},
    {"fx-remove", "icons/trash.svg", UiRow::MenuRemoveEffect, EffectStackOp::Code::Remove},
};

// The inspector's side insets.
constexpr float kSide = 16;

// The switch and the five buttons, in the section's header.
void add_header_controls(ui::components::section::Section& section, const LayerInspectorFrame& frame,
                         const model::EffectNode& node, const SharedEffectControl& effect, LayerBox box) {
    const std::size_t i = effect->index;
    // The handler ignores the new state the switch reports and sends a toggle, so the result
    // follows from the effect's own state.
    section.header_item(
        gui_kit::Switch(gui::ElementId(fmt::format("fx-on-{}", i)))
            .checked(node.enabled)
            .on_click([weak = frame.weak, effect](bool, gui::Window&, gui::App& app) {
                controller::update_editor(app, weak, [&](Editor& e, EditorHost& host) {
                    commands::edit_drawn_effect(e, host, *effect, {EffectStackOp::Code::Toggle, {}, false});
                });
            }));
    for (const HeaderButton& button : kHeaderButtons) {
        const std::string id = fmt::format("{}-{}", button.word, i);
        // The step runs on a later click, so it copies the code and the box. A reset thus uses the
        // layer box as it was when the section was drawn.
        EditorStep step = [effect, code = button.code, box](Editor& e, EditorHost& host) {
            if (code) return commands::edit_drawn_effect(e, host, *effect, {*code, {}, false});
            commands::reset_drawn_effect(e, host, *effect, box);
        };
        // `bar_button` gets a bare pointer to the id's characters, so `id` has to be a named
        // string that lives through this call.
        section.header_item(bar_button(
            {id.c_str(), button.icon, {button.tip}, nullptr, controller::run_on_editor(frame.weak, std::move(step))}));
    }
}

gui::AnyElement effect_block(const LayerInspectorFrame& frame, std::size_t i, LayerBox box) {
    const model::EffectNode& node = frame.layer.effects[i];
    // Counts the effects equal to this one by value, itself included. Two identical effects both
    // count 2, so neither is marked unique and their place in the stack has to tell them apart.
    const bool unique = std::count(frame.layer.effects.begin(), frame.layer.effects.end(), node) == 1;
    // Shared and not copied into each handler: when an edit updates the control, the section's
    // other handlers see the change too.
    const auto effect =
        std::make_shared<commands::EffectControl>(commands::EffectControl{frame.control, i, node, unique});
    const model::EffectEntry* entry = model::find_effect_entry(node.effect);
    // An effect without a catalogue entry still gets a section under a general title, so it can be
    // switched, moved or removed. It has no hint and no parameter rows.
    ui::components::section::Section section(fmt::format("stack-{}", i),
                                             entry ? std::string(entry->name()) : model::ui_string(UiRow::ColourLook));
    if (entry) section.hint(std::string(entry->description()));
    add_header_controls(section, frame, node, effect, box);
    for (gui::AnyElement& row : effect_param_rows(frame, node, effect, box)) section.row(std::move(row));
    // The menu's target is the layer's id and the index in the stack, both copied, since the press
    // comes after this function has returned.
    const auto open_card_menu = controller::run_on_editor_for<gui::MouseDownEvent>(
        frame.weak, [layer = frame.layer.id, i](Editor& e, EditorHost& host, const gui::MouseDownEvent& event) {
            commands::open_card_menu(e, host, event.position, {CardTarget::Kind::Effect, layer, {i}, {}});
        });
    return gui::div().px(kSide).on_mouse_down(gui::MouseButton::Right, open_card_menu).child(std::move(section));
}

gui::AnyElement no_effects() {
    return gui::div().flex().flex_col().px(16).py(12).child(
        ui::components::empty::EmptyState("no-effects", "sparkles", model::ui_string(UiRow::NoEffectsTitle),
                                          model::ui_string(UiRow::NoEffectsText))
            .action(model::ui_string(UiRow::ShowEffects), controller::dispatch_editor_action(kinema::RevealEffects{})));
}

}  // namespace

gui::AnyElement render_effects_inspector(const Editor& editor, const model::Layer& layer,
                                         const controller::WeakEditor& weak, gui::Window& window, gui::App& app) {
    const std::optional<LayerInspectorFrame> frame = layer_inspector_frame(editor, layer, weak, window, app);
    // Without a frame nothing is drawn, not even the message for an empty stack, so this test
    // comes first.
    if (!frame) return gui::div();
    if (layer.effects.empty()) return no_effects();
    // The box depends only on the layer, so it is worked out once and passed to each block.
    const LayerBox box = commands::layer_box(editor, layer.id);
    gui::Div column = gui::div().flex().flex_col();
    for (std::size_t i = 0; i < layer.effects.size(); ++i) column.child(effect_block(*frame, i, box));
    return column;
}

}  // namespace editor::views
