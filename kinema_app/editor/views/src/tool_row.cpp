#include "editor/views/tool_row.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "editor/commands/tool_commands.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/tool_table.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "model/ui_strings.hpp"
#include "ui/appearance.hpp"
#include "ui/components/segmented.hpp"
#include "ui/components/tour.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {
namespace {

namespace segmented = ui::components::segmented;

constexpr float kSpareRoom = 24;

// The segment of a tool, with its label or without.
segmented::Segment tool_segment(Tool tool, bool labelled) {
    const ToolFacts& facts = tool_facts(tool);
    segmented::Segment segment = segmented::Segment().icon(std::string(facts.icon)).tip(tool_tip(tool));
    if (labelled) segment.label_text = std::string(model::ui_strings().text(facts.label));
    return segment;
}

std::size_t selected_segment(const std::vector<Tool>& tools, Tool current) {
    const auto at = std::find(tools.begin(), tools.end(), current);
    return at == tools.end() ? 0 : static_cast<std::size_t>(at - tools.begin());
}

ui::ValueHandler<std::size_t> choose_shown_tool(controller::WeakEditor handle, std::vector<Tool> tools) {
    return ui::value_handler<std::size_t>(
        [handle = std::move(handle), tools = std::move(tools)](std::size_t i, gui::Window&, gui::App& app) {
            if (i >= tools.size()) return;
            const Tool tool = tools[i];
            controller::update_editor(app, handle,
                                      [tool](Editor& e, EditorHost& host) { commands::choose_tool(e, host, tool); });
        });
}

}  // namespace

bool tool_labels_fit(const std::vector<Tool>& tools, bool advanced, std::optional<float> room, gui::Window& window) {
    if (!room) return !advanced;
    if (advanced) return false;
    std::vector<segmented::Segment> segments;
    for (const Tool tool : tools) segments.push_back(tool_segment(tool, true));
    return segmented::width_with_labels(segments, true, window) <= *room - kSpareRoom;
}

gui::AnyElement tool_row(const Editor& editor, controller::WeakEditor handle, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const bool advanced = ui::is_advanced_mode(app);
    const std::vector<Tool> tools = shown_tools(advanced);
    const controller::ToolRowWidth room =
        window.element_state<std::optional<float>>(gui::ElementId("tool-row-room"), [] { return std::optional<float>(); });
    const bool labelled = tool_labels_fit(tools, advanced, *room, window);

    segmented::SegmentedControl control = segmented::SegmentedControl("tools")
                                              .compact(true)
                                              .selected(selected_segment(tools, editor.tool))
                                              .on_change(choose_shown_tool(std::move(handle), tools));
    for (const Tool tool : tools) control.segment(tool_segment(tool, labelled));

    gui::Div hint = gui::div().text_right().line_clamp(2).overflow_hidden().text_color(palette.text_secondary);
    ui::with_text_style(hint, ui::preset::caption).line_height(15);
    hint.child(std::string(tool_hint(editor)));

    return gui::div()
        .flex()
        .relative()
        .h(44)
        .flex_shrink_0()
        .px(12)
        .gap(6)
        .items_center()
        .bg(palette.panel)
        .border_b(1)
        .border_color(palette.border)
        .child(gui::canvas([room](gui::Bounds bounds, gui::Window& w, gui::App&) {
                   controller::record_tool_row_width(room, bounds, w);
               })
                   .absolute()
                   .size_full())
        .child(ui::components::tour::tour_anchor("tools"))
        .child(gui::div().flex_shrink_0().child(std::move(control)))
        .child(gui::div().flex_1().min_w(0).flex().justify_end().child(std::move(hint)));
}

}  // namespace editor::views
