/*
 * Turns animation presets into clickable chips that apply a preset to the selection.
 * `render_preset_chips` adds one chip for each entry of the span, in the span's order, to a
 * container supplied by the caller, and takes its tooltip and click handler from the two functions
 * above it. The handler keeps a preset number and a weak editor handle, so it does not depend on
 * the span after the call.
 */
#include "editor/views/preset_chips.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "editor/commands/preset_commands.hpp"

namespace editor::views {
ui::components::tooltip::Tip preset_tip(document::AnimationPreset preset) {
    ui::components::tooltip::Tip tip = ui::components::tooltip::Tip(std::string(document::preset_label(preset)))
                                           .with_description(std::string(document::preset_description(preset)));
    // An empty term leaves `other_name` as the tip's construction left it, instead of storing an
    // empty name.
    if (const std::string_view term = document::preset_term(preset); !term.empty()) tip.other_name = std::string(term);
    return tip;
}

gui::Listener<gui::ClickEvent> apply_preset_on_click(document::AnimationPreset preset,
                                                     const controller::WeakEditor& weak) {
    // The preset travels as its number, which is the form the command takes. The selection is not
    // captured: the command gets the editor at the click, not the state from when the chip was
    // drawn.
    return [weak, number = static_cast<std::uint8_t>(preset)](const gui::ClickEvent&, gui::Window&, gui::App& app) {
        controller::update_editor(
            app, weak, [number](Editor& e, EditorHost& host) { commands::apply_preset_to_selection(e, host, number); });
    };
}

gui::Div render_preset_chips(gui::Div container, const ui::Palette& palette,
                             std::span<const document::AnimationPreset> presets, const controller::WeakEditor& weak) {
    container.flex().flex_row().flex_wrap().gap(6);
    for (const document::AnimationPreset preset : presets) {
        // The element id comes from the preset's id, so a preset listed twice in the span would
        // give two chips the same id.
        container.child(gui::div()
                            .id("chip-" + std::string(document::preset_id(preset)))
                            .flex()
                            .flex_row()
                            .items_center()
                            .h(28)
                            .px(10)
                            .rounded(9999)
                            .bg(palette.subtle_fill)
                            .text_size(12)
                            .text_color(palette.text_secondary)
                            .cursor_pointer()
                            .hover(gui::refine().text(palette.text))
                            .tooltip(ui::components::tooltip::tip_builder(preset_tip(preset)))
                            .on_click(apply_preset_on_click(preset, weak))
                            .child(std::string(document::preset_label(preset))));
    }
    return container;
}

}  // namespace editor::views
