/*
 * Lays out the playback bar: the transport buttons, the current and total time, and the viewer
 * tools in a row that can overflow into a panel. The buttons carry shared actions, and the editor
 * is only read here, for the play icon and the loop state. The viewer tools come from a function
 * the caller supplies, which runs once for the row and again whenever the panel is built.
 */
#include "editor/views/transport_bar.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/actions.hpp"
#include "editor/views/bar_button.hpp"
#include "editor/views/transport_time.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "ui/components/overflow.hpp"
#include "ui/fit.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using ui::components::overflow::OverflowItem;
using ui::components::overflow::OverflowRow;

// The current time never shrinks or wraps. The total gives way first: it may shrink, and it hides
// once it has less than 60 of width. The total goes into the translated text at placeholder `t`,
// so a language can put its words on either side of it.
gui::AnyElement time_box(const document::Documents& documents, const ui::Palette& palette) {
    const TransportTimes times = transport_times(documents);
    const std::string of_total =
        platform::fill_placeholders(model::ui_text(model::UiRow::OfTotalTime), {{"t", times.total}});
    return gui::div()
        .flex()
        .flex_row()
        .ml(6)
        .gap(6)
        .items_baseline()
        .child(gui::div().flex_shrink_0().whitespace_nowrap().text_size(18).font_family("SF Mono").child(times.current))
        .child(ui::with_text_style(gui::div().min_w(0).flex(), ui::preset::caption)
                   .text_color(palette.text_muted)
                   .child(ui::fit::FitLabel("of-total", of_total).hide_below(60)));
}

// The more panel draws the hidden tools again, so the tools need no menu entries.
gui::AnyElement tools_row(const Editor& editor, const controller::WeakEditor& weak, const ViewerTools& tools,
                          gui::App& app) {
    OverflowRow row("transport-tools");
    row.gap(4);
    // An empty function gives a row with no items and no panel. The check also covers the panel's
    // builder, which calls the same function.
    if (!tools) return row;
    for (gui::AnyElement& tool : tools(editor, weak, app))
        row.item(OverflowItem{std::move(tool), ui::components::menu::MenuItem::separator()});
    // The builder can run long after this call has returned, so it holds copies of the weak handle
    // and the function, not the `editor` reference. It reads the editor as it is at that moment,
    // and an editor that is gone gives an empty panel. The elements made for the row were moved
    // into it, so the panel needs new ones.
    row.panel(std::make_shared<ui::components::overflow::PanelBuilder::element_type>(
        [weak, tools](gui::Window&, gui::App& a) {
            const std::optional<controller::EditorEntity> now = weak.upgrade();
            if (!now) return std::vector<gui::AnyElement>{};
            return tools(a.read(*now), weak, a);
        }));
    return row;
}

}  // namespace

gui::AnyElement transport_bar(const Editor& editor, const controller::WeakEditor& weak, const ViewerTools& tools,
                              gui::App& app) {
    using model::UiRow;
    // The play button shows what a press will do: the pause icon and label while a playback start
    // is stored, the play ones otherwise.
    const bool playing = editor.documents.playback_started.has_value();
    // Each row gives an id, an icon, a tip and an action. Loop alone goes on to the last field,
    // its on state, and has to fill the slot before it with null to get there.
    const BarButton buttons[] = {
        {"go-start",
         "icons/skip-back.svg",
         {UiRow::GoToTheStart, std::nullopt, "home"},
         shared_action<kinema::GoStart>()},
        {"prev-frame",
         "icons/step-back.svg",
         {UiRow::PreviousFrame, std::nullopt, "left"},
         shared_action<kinema::StepBack>()},
        {"play",
         playing ? "icons/pause.svg" : "icons/play.svg",
         {playing ? UiRow::TransportPause : UiRow::TransportPlay, UiRow::PlayAbout, "space"},
         shared_action<kinema::PlayPause>()},
        {"next-frame",
         "icons/step-forward.svg",
         {UiRow::NextFrame, std::nullopt, "right"},
         shared_action<kinema::StepForward>()},
        {"go-end", "icons/skip-forward.svg", {UiRow::GoToTheEnd, std::nullopt, "end"}, shared_action<kinema::GoEnd>()},
        {"loop",
         "icons/repeat.svg",
         {UiRow::TransportLoop, UiRow::LoopAbout, "secondary-l"},
         shared_action<kinema::ToggleLoop>(),
         nullptr,
         editor.loop_playback},
    };
    const ui::Palette& palette = ui::current_palette(app);
    // The fixed height and the ban on shrinking keep the bar whole when the column around it runs
    // short of room.
    gui::Div bar = gui::div()
                       .text_color(palette.text)
                       .flex()
                       .flex_row()
                       .h(52)
                       .flex_shrink_0()
                       .px(12)
                       .gap(4)
                       .items_center()
                       .bg(palette.panel)
                       .border_t(1)
                       .border_color(palette.border);
    // Children are laid out in the order they are added: buttons, then time, then tools.
    for (const BarButton& b : buttons) bar.child(bar_button(b));
    bar.child(time_box(editor.documents, palette));
    bar.child(tools_row(editor, weak, tools, app));
    return bar;
}

}  // namespace editor::views
