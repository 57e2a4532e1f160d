#include "editor/views/preset_chips.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "editor/commands/preset_commands.hpp"

namespace editor::views {
namespace {

// What other animation programs call each preset, by preset number.
constexpr std::array<std::string_view, document::kAnimationPresets> kPresetTerms{
    "Fade In",
    "Slide In from Bottom",
    "Pop In, Scale Up",
    "Slide In from Left",
    "Spin 360",
    "Blur In",
    "Bounce, Overshoot",
    "Fade Out",
    "Scale Down",
    "Slide Out",
    "Fade In and Out",
    "Typewriter",
    "Characters Rise Up",
    "Tracking In",
    "Words One by One",
    "Ken Burns",
    "wiggle()",
    "Pulse",
    "Continuous Rotation",
    "loopOut(\"cycle\")",
};

}  // namespace

ui::components::tooltip::Tip preset_tip(document::AnimationPreset preset) {
    const auto number = static_cast<std::size_t>(preset);
    ui::components::tooltip::Tip tip = ui::components::tooltip::Tip(std::string(document::preset_label(preset)))
                                           .with_description(std::string(document::preset_description(preset)));
    if (number < kPresetTerms.size()) tip.other_name = std::string(kPresetTerms[number]);
    return tip;
}

gui::Div render_preset_chips(gui::Div container, const ui::Palette& palette,
                             std::span<const document::AnimationPreset> presets, const controller::WeakEditor& weak) {
    container.flex().flex_row().flex_wrap().gap(6);
    for (const document::AnimationPreset preset : presets) {
        const auto number = static_cast<std::uint8_t>(preset);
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
                            .on_click([weak, number](const gui::ClickEvent&, gui::Window&, gui::App& app) {
                                controller::update_editor(app, weak, [number](Editor& e, EditorHost& host) {
                                    commands::apply_preset_to_selection(e, host, number);
                                });
                            })
                            .child(std::string(document::preset_label(preset))));
    }
    return container;
}

}  // namespace editor::views
