/*
 * Builds the editor's left panel: a strip of tabs above a scrolling area with the animation
 * presets, the project or the effects. The whole panel is derived from the editor's state:
 * `left_tab` decides both the marked tab and the content, and `preset_category` both the marked
 * group and the cards. The functions here only read that state. A choice of tab or group goes to a
 * command through the weak editor, and a later build shows the result.
 */
#include "editor/views/left_panel.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/presets/animation_preset.hpp"
#include "document/sessions/documents.hpp"
#include "editor/commands/layer_inspector_edits.hpp"
#include "editor/commands/panel_tabs.hpp"
#include "editor/commands/preset_commands.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/effect_list.hpp"
#include "editor/views/preset_chips.hpp"
#include "editor/views/preset_groups.hpp"
#include "editor/views/project_panel.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/segmented.hpp"
#include "ui/components/tabs.hpp"
#include "ui/handler.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using model::UiRow;

struct TabRows {
    UiRow label;
    UiRow tip;
};

// The default covers the effects tab and any unknown value, the same way `tab_content` does, so
// the texts and the content agree on what an unknown value means.
TabRows left_tab_rows(std::uint8_t tab) {
    switch (tab) {
        case commands::kAnimationsTab: return {UiRow::LeftTabAnimations, UiRow::LeftTabAnimationsAbout};
        case commands::kProjectTab: return {UiRow::LeftTabProject, UiRow::LeftTabProjectAbout};
        default: return {UiRow::LeftTabEffects, UiRow::LeftTabEffectsAbout};
    }
}

// Where the strip shows `left_tab`; a value it does not show counts as the last tab.
std::size_t strip_position(std::uint8_t left_tab) {
    const auto& strip = commands::kLeftStrip;
    const auto at = std::find(strip.begin(), strip.end(), left_tab);
    // `find` returns the end for a missing value, and `min` pulls it back to the last tab: in a
    // strip of three, offset 3 becomes 2. This needs a strip with at least one tab.
    return static_cast<std::size_t>(std::min(at, strip.end() - 1) - strip.begin());
}

gui::AnyElement tab_strip(const Editor& editor, const controller::WeakEditor& weak) {
    ui::components::tabs::PanelTabs strip("left-tabs");
    // Tabs are added in the order of `kLeftStrip`. The strip works with positions in that order,
    // not with tab values, which is why `strip_position` translates `left_tab` for it and
    // `choose_left_tab` receives a position.
    for (const std::uint8_t tab : commands::kLeftStrip) {
        const TabRows rows = left_tab_rows(tab);
        strip.tab(model::ui_string(rows.label)).tip(model::ui_string(rows.tip));
    }
    return std::move(strip)
        .selected(strip_position(editor.left_tab))
        .on_select(controller::run_on_editor_with<std::size_t>(weak, commands::choose_left_tab));
}

// The stored category is used directly as the segment's position, so the order of these three
// segments must stay in step with the groups that `presets_of_group` returns for 0, 1 and 2.
gui::AnyElement group_control(const Editor& editor, const controller::WeakEditor& weak) {
    namespace segmented = ui::components::segmented;
    return segmented::SegmentedControl("anim-group")
        .segment(segmented::Segment().label(model::ui_string(UiRow::PresetGroupText)))
        .segment(segmented::Segment().label(model::ui_string(UiRow::PresetGroupAnything)))
        .segment(segmented::Segment().label(model::ui_string(UiRow::PresetGroupLoops)))
        .selected(editor.preset_category)
        .compact(true)
        .full_width(true)
        .on_change(
            controller::run_on_editor_with<std::size_t>(weak, [](Editor& e, EditorHost& host, std::size_t segment) {
                // Anything above 2 counts as the last group. The limit also makes the narrowing
                // harmless: a bare cast would turn 256 into 0, the first group.
                commands::choose_preset_group(e, host, static_cast<std::uint8_t>(std::min<std::size_t>(segment, 2)));
            }));
}

// The preview is the same word on every card; the preset itself shows in the caption, the tip and
// what a click applies. The element id is built from the preset's id, which tells the cards of a
// grid apart.
gui::AnyElement preset_card(document::AnimationPreset preset, const controller::WeakEditor& weak,
                            const ui::Palette& palette) {
    gui::Div preview = gui::div()
                           .flex()
                           .items_center()
                           .justify_center()
                           .h(64)
                           .rounded(8)
                           .bg(palette.subtle_fill)
                           .text_color(palette.text_secondary);
    ui::with_text_style(preview, ui::preset::body_strong).child(model::ui_string(UiRow::PresetPreviewWord));
    return gui::div()
        .id("anim-" + std::string(document::preset_id(preset)))
        .flex()
        .flex_col()
        .gap(6)
        .cursor_pointer()
        .tooltip(ui::components::tooltip::tip_builder(preset_tip(preset)))
        .on_click(apply_preset_on_click(preset, weak))
        .child(std::move(preview))
        .child(ui::with_text_style(gui::div(), ui::preset::caption).child(std::string(document::preset_label(preset))));
}

gui::AnyElement card_grid(const Editor& editor, const controller::WeakEditor& weak, const ui::Palette& palette) {
    // Two columns, filled in the order of the group: five presets make three rows, the last with
    // one card.
    gui::Div grid = gui::div().grid(2).gap(12);
    for (const document::AnimationPreset preset : presets_of_group(editor.preset_category))
        grid.child(preset_card(preset, weak, palette));
    return grid;
}

bool has_selected_layer(const Editor& editor) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    // There may be no current session, so the pointer is tested before its selection is read;
    // without a session the answer is the same as for an empty selection.
    return session && !session->selection.layers.empty();
}

// Without a selected layer a hint is put above the cards. The cards still show and keep their
// click handlers, so the presets can be looked through before a layer is chosen.
gui::AnyElement animations(const Editor& editor, const controller::WeakEditor& weak, const ui::Palette& palette) {
    gui::Div content = gui::div().flex().flex_col().px(16).py(12).gap(10).child(group_control(editor, weak));
    if (has_selected_layer(editor)) return std::move(content).child(card_grid(editor, weak, palette));
    gui::Div hint = gui::div().text_color(palette.text_secondary);
    ui::with_text_style(hint, ui::preset::caption).child(model::ui_string(UiRow::PresetHint));
    return std::move(content).child(
        gui::div().flex().flex_col().gap(12).child(std::move(hint)).child(card_grid(editor, weak, palette)));
}

gui::AnyElement tab_content(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                            gui::App& app) {
    // Only the chosen tab's content is built, and the palette is looked up just for the
    // animations, which take it as an argument.
    switch (editor.left_tab) {
        case commands::kAnimationsTab: return animations(editor, weak, ui::current_palette(app));
        case commands::kProjectTab: return render_project_panel(editor, weak, window, app);
        default: return render_effect_list(editor, weak, window, app);
    }
}

}  // namespace

gui::AnyElement left_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                           gui::App& app) {
    // The scrolling area takes the height the strip leaves. Its minimum height of 0 lets it become
    // shorter than its content, so that the content scrolls inside it and does not stretch the
    // panel.
    return gui::div()
        .flex()
        .flex_col()
        .w_full()
        .h_full()
        .child(tab_strip(editor, weak))
        .child(gui::div()
                   .id("left-scroll")
                   .flex_1()
                   .min_h(0)
                   .overflow_y_scroll()
                   .child(tab_content(editor, weak, window, app)));
}

}  // namespace editor::views
