#include "editor/views/timeline_header.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "document/sessions/documents.hpp"
#include "editor/actions.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/editor_menus.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/key_marker.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "ui/appearance.hpp"
#include "ui/components/segmented.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"
#include "ui/widgets/icon_button.hpp"

namespace editor::views {

namespace {

using model::UiRow;
using ui::components::tooltip::Tip;

struct HeaderButton {
    const char* id;
    const char* icon;
    Tip tip;
    ui::Handler click;
    bool toggled = false;
};

Tip tip(UiRow title, std::optional<UiRow> description, const char* keystroke, const char* other_name = nullptr) {
    Tip t(model::ui_string(title));
    if (description) t.description = model::ui_string(*description);
    if (keystroke) t.keystroke = keystroke;
    if (other_name) t.other_name = other_name;
    return t;
}

gui::AnyElement button(HeaderButton b) {
    return ui::widgets::IconButton(b.id, b.icon)
        .tip(std::move(b.tip))
        .selected(b.toggled)
        .on_click(std::make_shared<ui::widgets::ClickHandler::element_type>(
            [click = std::move(b.click)](const gui::ClickEvent&, gui::Window& w, gui::App& a) { (*click)(w, a); }));
}

// Keyframe rows for the first segment, value curves for the second.
gui::AnyElement view_switch(const Editor& editor, const controller::WeakEditor& weak) {
    using ui::components::segmented::Segment;
    return ui::components::segmented::SegmentedControl("tl-view")
        .segment(Segment{}.label(model::ui_string(UiRow::MenuKeyframes)))
        .segment(Segment{}
                     .label(model::ui_string(UiRow::MenuCurves))
                     .tip(tip(UiRow::MenuCurves, UiRow::CurvesAbout, nullptr, "Graph Editor")))
        .selected(editor.show_graph ? 1 : 0)
        .on_change(ui::value_handler<std::size_t>([weak](std::size_t index, gui::Window&, gui::App& app) {
            controller::update_editor(app, weak, [index](Editor& e, EditorHost& host) {
                e.show_graph = index == 1;
                host.notify();
            });
        }));
}

gui::AnyElement legend_entry(std::uint8_t kind, UiRow label, const ui::Palette& palette) {
    return gui::div()
        .flex()
        .flex_row()
        .gap(6)
        .items_center()
        .child(key_marker(kind, palette.text_secondary))
        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                   .text_color(palette.text_secondary)
                   .child(model::ui_string(label)));
}

}  // namespace

gui::AnyElement timeline_header(const Editor& editor, const controller::WeakEditor& weak, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const document::DocumentSession* session = document::current_session(editor.documents);
    const bool hide_shy = session && session->hide_shy;
    const bool animated_only = session && session->reveal.kind == document::PropertyReveal::Kind::Animated;

    gui::Div row = gui::div()
                       .flex()
                       .flex_row()
                       .h(44)
                       .flex_shrink_0()
                       .px(12)
                       .gap(8)
                       .items_center()
                       .bg(palette.panel)
                       .border_t(1)
                       .border_b(1)
                       .border_color(palette.border);
    row.child(controller::add_layer_menu(app));
    row.child(button({"add-key", "icons/diamond.svg",
                      tip(UiRow::MenuAddKeyframe, UiRow::AddKeyframeAbout, "alt-k", "Add Keyframe"),
                      controller::dispatch_editor_action(kinema::AddKeyframe{})}));
    if (ui::is_advanced_mode(app)) {
        row.child(view_switch(editor, weak));
        row.child(button({"hide-shy", "icons/fold-vertical.svg",
                          tip(UiRow::TuckLayersAway, UiRow::TuckLayersAwayAbout, nullptr, "Hide Shy Layers"),
                          controller::toggle_hide_shy(weak), hide_shy}));
        row.child(
            button({"animated-only", "icons/timer.svg", tip(UiRow::MenuOnlyAnimated, UiRow::OnlyAnimatedAbout, "u"),
                    controller::dispatch_editor_action(kinema::RevealAnimated{}), animated_only}));
    }
    row.child(gui::div().flex_1());
    row.child(legend_entry(0, UiRow::MenuEven, palette));
    row.child(legend_entry(1, UiRow::MenuSmooth, palette));
    row.child(legend_entry(2, UiRow::MenuJump, palette));
    row.child(gui::div().w(1).h(20).mx(4).flex_shrink_0().bg(palette.border));
    row.child(button({"tl-zoom-out", "icons/zoom-out.svg", tip(UiRow::MenuZoomOut, std::nullopt, "-"),
                      controller::dispatch_editor_action(kinema::TimelineZoomOut{})}));
    row.child(button({"tl-fit", "icons/maximize-2.svg", tip(UiRow::MenuFit, std::nullopt, "\\"),
                      controller::dispatch_editor_action(kinema::TimelineFit{})}));
    row.child(button({"tl-zoom-in", "icons/zoom-in.svg", tip(UiRow::MenuZoomIn, std::nullopt, "="),
                      controller::dispatch_editor_action(kinema::TimelineZoomIn{})}));
    return row;
}

}  // namespace editor::views
