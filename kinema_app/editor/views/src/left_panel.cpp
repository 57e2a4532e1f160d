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
#include "editor/views/preset_groups.hpp"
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

// `Editor::left_tab` holds 0 project, 1 animations, 2 effects; the strip shows Animations,
// Project, Effects.
std::size_t left_tab_index(std::uint8_t left_tab) { return left_tab == 1 ? 0 : left_tab == 0 ? 1 : 2; }

gui::AnyElement tab_strip(const Editor& editor, const controller::WeakEditor& weak) {
    return ui::components::tabs::PanelTabs("left-tabs")
        .tab(model::ui_string(UiRow::LeftTabAnimations))
        .tip(model::ui_string(UiRow::LeftTabAnimationsAbout))
        .tab(model::ui_string(UiRow::LeftTabProject))
        .tip(model::ui_string(UiRow::LeftTabProjectAbout))
        .tab(model::ui_string(UiRow::LeftTabEffects))
        .tip(model::ui_string(UiRow::LeftTabEffectsAbout))
        .selected(left_tab_index(editor.left_tab))
        .on_select(ui::value_handler<std::size_t>([weak](std::size_t tab, gui::Window&, gui::App& app) {
            controller::update_editor(app, weak,
                                      [tab](Editor& e, EditorHost& host) { commands::choose_left_tab(e, host, tab); });
        }));
}

gui::AnyElement group_control(const Editor& editor, const controller::WeakEditor& weak) {
    namespace segmented = ui::components::segmented;
    return segmented::SegmentedControl("anim-group")
        .segment(segmented::Segment().label(model::ui_string(UiRow::PresetGroupText)))
        .segment(segmented::Segment().label(model::ui_string(UiRow::PresetGroupAnything)))
        .segment(segmented::Segment().label(model::ui_string(UiRow::PresetGroupLoops)))
        .selected(editor.preset_category)
        .compact(true)
        .full_width(true)
        .on_change(ui::value_handler<std::size_t>([weak](std::size_t segment, gui::Window&, gui::App& app) {
            const auto group = static_cast<std::uint8_t>(std::min<std::size_t>(segment, 2));
            controller::update_editor(
                app, weak, [group](Editor& e, EditorHost& host) { commands::choose_preset_group(e, host, group); });
        }));
}

gui::AnyElement preset_card(document::AnimationPreset preset, const controller::WeakEditor& weak,
                            const ui::Palette& palette) {
    const auto number = static_cast<std::uint8_t>(preset);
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
        .on_click([weak, number](const gui::ClickEvent&, gui::Window&, gui::App& app) {
            controller::update_editor(app, weak, [number](Editor& e, EditorHost& host) {
                commands::apply_preset_to_selection(e, host, number);
            });
        })
        .child(std::move(preview))
        .child(ui::with_text_style(gui::div(), ui::preset::caption).child(std::string(document::preset_label(preset))));
}

gui::AnyElement card_grid(const Editor& editor, const controller::WeakEditor& weak, const ui::Palette& palette) {
    gui::Div grid = gui::div().grid(2).gap(12);
    for (const document::AnimationPreset preset : presets_of_group(editor.preset_category))
        grid.child(preset_card(preset, weak, palette));
    return grid;
}

bool has_selected_layer(const Editor& editor) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    return session && !session->selection.layers.empty();
}

gui::AnyElement animations(const Editor& editor, const controller::WeakEditor& weak, const ui::Palette& palette) {
    gui::Div content = gui::div().flex().flex_col().px(16).py(12).gap(10).child(group_control(editor, weak));
    if (has_selected_layer(editor)) return std::move(content).child(card_grid(editor, weak, palette));
    gui::Div hint = gui::div().text_color(palette.text_secondary);
    ui::with_text_style(hint, ui::preset::caption).child(model::ui_string(UiRow::PresetHint));
    return std::move(content).child(
        gui::div().flex().flex_col().gap(12).child(std::move(hint)).child(card_grid(editor, weak, palette)));
}

}  // namespace

gui::AnyElement left_panel(const Editor& editor, const controller::WeakEditor& weak, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    // The project panel and the effect list fill their tabs elsewhere; their slots stay empty here.
    gui::AnyElement content = editor.left_tab == 1 ? animations(editor, weak, palette) : gui::AnyElement(gui::div());
    return gui::div()
        .flex()
        .flex_col()
        .w_full()
        .h_full()
        .child(tab_strip(editor, weak))
        .child(gui::div().id("left-scroll").flex_1().min_h(0).overflow_y_scroll().child(std::move(content)));
}

}  // namespace editor::views
