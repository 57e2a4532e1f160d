/*
 * Builds the row of tool buttons with a hint text at its right end. The tools of the current mode
 * become segments with labels, and the labels are dropped again when the row is too narrow for
 * them. The width comes from window element state that a canvas child fills in after the row is
 * built, so each build decides by a width recorded earlier. A press comes back as an index into
 * the same tool list that made the segments.
 */
#include "editor/views/tool_row.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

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

// Width held back from the row before labels count as fitting: a row recorded at 500 leaves 476
// for the labelled segments.
constexpr float kSpareRoom = 24;

// A tool that the list lacks, such as Zoom in basic mode, selects segment 0, which is Select.
std::size_t selected_segment(const std::vector<Tool>& tools, Tool current) {
    const auto at = std::find(tools.begin(), tools.end(), current);
    return at == tools.end() ? 0 : static_cast<std::size_t>(at - tools.begin());
}

// The handler keeps its own copy of the list, so an index still means the tool that was drawn at
// it, even if the mode has changed since. An index past the end does nothing.
ui::ValueHandler<std::size_t> choose_shown_tool(controller::WeakEditor handle, std::vector<Tool> tools) {
    return controller::run_on_editor_with<std::size_t>(
        std::move(handle), [tools = std::move(tools)](Editor& e, EditorHost& host, std::size_t i) {
            if (i < tools.size()) commands::choose_tool(e, host, tools[i]);
        });
}

}  // namespace

// Segments keep the order of `tools`, because both the selected index and the pressed index rely
// on it. Labels are set for each one, since the fit test measures the labelled width.
std::vector<segmented::Segment> tool_segments(const std::vector<Tool>& tools) {
    std::vector<segmented::Segment> segments;
    segments.reserve(tools.size());
    for (const Tool tool : tools) {
        const ToolFacts& facts = tool_facts(tool);
        segments.push_back(segmented::Segment()
                               .icon(std::string(facts.icon))
                               .tip(tool_tip(tool))
                               .label(std::string(model::ui_strings().text(facts.label))));
    }
    return segments;
}

// Advanced mode shows icons alone in either branch. Before a width is known, basic mode starts
// with labels.
bool tool_labels_fit(const std::vector<segmented::Segment>& labelled, bool advanced, std::optional<float> room,
                     gui::Window& window) {
    if (!room) return !advanced;
    if (advanced) return false;
    return segmented::width_with_labels(labelled, true, window) <= *room - kSpareRoom;
}

gui::AnyElement tool_row(const Editor& editor, controller::WeakEditor handle, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const bool advanced = ui::is_advanced_mode(app);
    const std::vector<Tool> tools = shown_tools(advanced);
    // The handle is shared with the canvas callback below, which stores the width through it. The
    // state starts empty, so the first build has no width to go by.
    const controller::ToolRowWidth room = window.element_state<std::optional<float>>(
        gui::ElementId("tool-row-room"), [] { return std::optional<float>(); });
    std::vector<segmented::Segment> segments = tool_segments(tools);
    // The test needs the full labels, so they are reset only after it. Segments are made anew on
    // each build, which brings the labels back once the row is wide enough.
    if (!tool_labels_fit(segments, advanced, *room, window)) {
        for (segmented::Segment& segment : segments) segment.label_text.reset();
    }

    segmented::SegmentedControl control = segmented::SegmentedControl("tools")
                                              .compact(true)
                                              .selected(selected_segment(tools, editor.tool))
                                              .on_change(choose_shown_tool(std::move(handle), tools));
    for (segmented::Segment& segment : segments) control.segment(std::move(segment));

    gui::Div hint = gui::div().text_right().line_clamp(2).overflow_hidden().text_color(palette.text_secondary);
    ui::with_text_style(hint, ui::preset::caption).line_height(15);
    hint.child(std::string(tool_hint(editor)));

    // The canvas is absolute and fills the row, so it can measure it without taking a place in the
    // flex layout. The control keeps its width, and the hint gets the rest and may shrink below
    // the width of its text.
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
