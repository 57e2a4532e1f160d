/*
 * Chooses and builds the content of the right panel from what is focused. A focused layer gets a
 * tab strip and the inspector of the chosen tab; otherwise the composition in view gets its
 * template forms, if it has any, above its own section. With neither, an empty scroll area keeps
 * the panel's layout. Drawing reads the editor as constant, and changes go through the weak
 * handle, including the correction of a stored tab that the focused layer cannot show.
 */
#include "editor/views/right_panel.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "document/sessions/session_view.hpp"
#include "document/templates/template_fields.hpp"
#include "editor/actions.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/layer_inspector_edits.hpp"
#include "editor/commands/panel_tabs.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/comp_summary.hpp"
#include "editor/views/effects_inspector.hpp"
#include "editor/views/layer_inspector.hpp"
#include "editor/views/right_tabs.hpp"
#include "editor/views/template_fields.hpp"
#include "editor/views/text_inspector.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "ui/color/custom_color.hpp"
#include "ui/components/button.hpp"
#include "ui/components/empty.hpp"
#include "ui/components/section.hpp"
#include "ui/components/tabs.hpp"
#include "ui/handler.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

namespace {

using gui::div;
using model::UiRow;

// Any number other than the Text and Effects tabs is labelled as the Layer tab, matching the
// fallback that picks the inspector in `layer_view`.
model::UiRow tab_label(std::uint8_t kind) {
    switch (kind) {
        case commands::kTextTab: return UiRow::TabText;
        case commands::kEffectsTab: return UiRow::TabEffects;
        default: return UiRow::TabLayer;
    }
}

gui::Div column() { return div().size_full().flex().flex_col(); }

// The zero minimum height lets the area become shorter than its content. Without it the content
// would stretch the column and there would be nothing to scroll.
gui::Div scroll_area() { return div().id("right-scroll").flex_1().min_h(0).overflow_y_scroll(); }

gui::AnyElement layer_view(const Editor& editor, const model::Layer& layer, const controller::WeakEditor& weak,
                           gui::Window& window, gui::App& app) {
    // `right_tabs` settles which tabs this layer offers and which one is current, from whether its
    // content is text and from the stored choice. The rest of the function uses `tabs.tab`, not
    // `editor.inspector_tab`, which may still name a tab this layer does not have.
    const RightTabs tabs = right_tabs(std::holds_alternative<model::TextLayer>(layer.content), editor.inspector_tab);
    if (tabs.tab != editor.inspector_tab) {
        // Keeps the Text tab from staying chosen for a layer without text; this frame
        // already shows the Layer tab, so nothing needs drawing again.
        controller::update_editor(app, weak, [tab = tabs.tab](Editor& e, EditorHost&) { e.inspector_tab = tab; });
    }
    ui::components::tabs::PanelTabs strip("right-tabs");
    for (const std::uint8_t kind : tabs.shown) strip.tab(model::ui_string(tab_label(kind)));
    // The strip reports a position, not a kind of tab, and what a position means depends on which
    // tabs are shown. The handler therefore carries this frame's `shown` list, so that the
    // position is read against the tabs the user actually saw.
    strip.selected(tabs.selected)
        .on_select(controller::run_on_editor_with<std::size_t>(
            weak, [shown = tabs.shown](Editor& e, EditorHost& host, std::size_t i) {
                commands::choose_inspector_tab(e, host, i, shown);
            }));
    gui::AnyElement inspector = tabs.tab == commands::kTextTab ? render_text_inspector(editor, layer, weak, window, app)
                                : tabs.tab == commands::kEffectsTab
                                    ? render_effects_inspector(editor, layer, weak, window, app)
                                    : render_layer_inspector(editor, layer, weak, window, app);
    return column().child(std::move(strip)).child(scroll_area().child(std::move(inspector)));
}

// The handler holds no composition id, only the colour it is given, so `set_comp_background` has
// to find its target from the editor when the colour changes.
ui::ValueHandler<gui::Rgb8> background_handler(const controller::WeakEditor& weak) {
    return controller::run_on_editor_with<gui::Rgb8>(
        weak, [](Editor& e, EditorHost& host, gui::Rgb8 c) { commands::set_comp_background(e, host, c.r, c.g, c.b); });
}

gui::AnyElement comp_section(const model::Composition& comp, const controller::WeakEditor& weak,
                             const ui::Palette& palette) {
    using ui::components::button::Button;
    using ui::components::button::ButtonSize;
    // Used twice, as the button's text and as its tooltip's title, so the two cannot differ.
    const std::string settings = model::ui_string(UiRow::MenuCompositionSettings);
    ui::components::section::Section section("comp", model::ui_string(UiRow::CompositionTitle));
    section.row(ui::with_text_style(div(), ui::preset::body_strong).child(comp.name))
        .row(ui::with_text_style(div(), ui::preset::caption)
                 .text_color(palette.text_secondary)
                 .child(comp_summary(comp)))
        .row(div()
                 .flex()
                 .flex_row()
                 .gap(8)
                 .items_center()
                 .child(ui::with_text_style(div(), ui::preset::body)
                            .text_color(palette.text_secondary)
                            .w(96)
                            .child(model::ui_string(UiRow::RowBackground)))
                 .child(ui::color::CustomColor("comp-bg", commands::swatch_rgb8(comp.background),
                                               background_handler(weak))))
        .row(Button("comp-settings", settings)
                 .size(ButtonSize::Small)
                 .icon("sliders-horizontal")
                 .tooltip(ui::components::tooltip::Tip(settings).with_keystroke("secondary-k"))
                 .on_click(controller::dispatch_editor_action(kinema::CompSettings{})));
    // The empty state is added below the other rows and does not replace them, so the name,
    // background and settings stay within reach in a composition without layers.
    if (comp.layers.empty()) {
        section.row(
            ui::components::empty::EmptyState("comp-empty", "layers", model::ui_string(UiRow::EmptyCompTitle),
                                              model::ui_string(UiRow::EmptyCompText))
                .action(model::ui_string(UiRow::MenuNewText), controller::dispatch_editor_action(kinema::NewText{})));
    }
    return section;
}

// The forms of the composition's template layers, topmost first; none without any.
std::optional<gui::AnyElement> template_section(const Editor& editor, const model::Composition& comp,
                                                const controller::WeakEditor& weak, gui::Window& window,
                                                gui::App& app) {
    // Left unset until the first layer with a template field turns up. That way a composition
    // without such layers yields nothing, not a heading with no forms under it.
    std::optional<ui::components::section::Section> section;
    // Layers are stored bottom first, so this walks backwards. The test compares before the
    // decrement takes effect: three layers give 2, 1, 0, and an empty list never enters the loop,
    // so the unsigned index does not wrap inside it.
    for (std::size_t i = comp.layers.size(); i-- > 0;) {
        const model::Layer& layer = comp.layers[i];
        if (!document::has_template_field(layer)) continue;
        if (!section) {
            section.emplace("template", model::ui_string(UiRow::TemplateSection));
            std::move(*section).hint(model::ui_string(UiRow::TemplateSectionAbout));
        }
        // The result is dropped and the same section is used again on the next turn, so this
        // relies on `row`, like `hint` above, changing the section in place. The move only selects
        // the call and does not end the section's use.
        std::move(*section).row(render_template_fields(editor, layer, weak, window, app));
    }
    if (!section) return std::nullopt;
    return gui::AnyElement(std::move(*section));
}

}  // namespace

gui::AnyElement right_panel(const Editor& editor, const controller::WeakEditor& weak, gui::Window& window,
                            gui::App& app) {
    // A focused layer takes precedence, so the composition's settings and template forms appear
    // only while no layer is focused.
    if (const model::Layer* layer = document::focused_layer(editor.documents))
        return layer_view(editor, *layer, weak, window, app);
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp) return column().child(scroll_area().child(div()));
    gui::Div content = div().flex().flex_col();
    // Added before the composition's section, so the template forms come first in the scroll area.
    if (std::optional<gui::AnyElement> fields = template_section(editor, *comp, weak, window, app))
        content.child(std::move(*fields));
    return column().child(scroll_area().child(content.child(comp_section(*comp, weak, ui::current_palette(app)))));
}

}  // namespace editor::views
