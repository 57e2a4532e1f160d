/*
 * Builds the timeline row of one layer property: a key button, the name, an icon when the second
 * part of the stored property is set, and the value at the playhead. `property_row` turns the
 * playhead into layer time and uses that one time both to look for a key and to sample the value,
 * so marker and number agree. The click handlers copy the layer id and path, and the stopwatch
 * record carries the session and composition as well, so none of them refers back to the row data.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animated_ops.hpp"
#include "animation/key.hpp"
#include "editor/commands/expression_property_name.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/layer_selection.hpp"
#include "editor/commands/property_value_text.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/controller/editor_tips.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/key_marker.hpp"
#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "key_at_time.hpp"
#include "model/ui_strings.hpp"
#include "timeline_row_frame.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// Whether the frame in view reported a problem with this property's expression.
bool has_expression_problem(const Editor& editor, std::uint64_t layer, const document::PropertyRow& row) {
    // A row without `prop`, or with a path that has no expression name, never counts as failing.
    // Otherwise layer and name must both match, so a failure on one layer does not mark the same
    // property on another.
    if (!row.prop) return false;
    const std::optional<std::string_view> name = commands::expression_property_name(row.path);
    return name && std::any_of(editor.expression_problems.begin(), editor.expression_problems.end(),
                               [&](const render::ExpressionFailure& failure) {
                                   return failure.layer == layer && failure.property == *name;
                               });
}

gui::AnyElement key_button(const RowFrame& frame, const commands::Stopwatch& stopwatch, bool animated, bool at_key) {
    // Layer id and path together keep the button ids apart when several layers show the same
    // property.
    const std::string id = "watch-" + std::to_string(stopwatch.layer) + "-" + stopwatch.path;
    // The marker's shape and colour carry separate facts. The shape tells whether a key lies at
    // the playhead, not how a real key interpolates; the colour tells whether the property has any
    // keys at all.
    return keeps_press(
        row_control(id, 22, frame.palette, ui::components::tooltip::tip_builder(controller::stopwatch_tip(animated)))
            .on_click([weak = frame.weak, stopwatch](const gui::ClickEvent&, gui::Window&, gui::App& app) {
                controller::update_editor(app, weak, [&stopwatch](Editor& e, EditorHost& h) {
                    commands::toggle_property_animation(e, h, stopwatch);
                });
            })
            .child(key_marker(at_key ? animation::Interp::Linear : animation::Interp::Bezier,
                              animated ? frame.palette.text : frame.palette.text_muted)));
}

// The group goes in front when there is one: group "Shadow" with label "Size" reads "Shadow:
// Size".
std::string property_name(const document::PropertyRow& row) {
    return row.group ? *row.group + ": " + row.label : row.label;
}

}  // namespace

gui::AnyElement property_row(const RowFrame& frame, const model::Layer& layer, const document::PropertyRow& row,
                             const std::optional<document::StoredProperty>& stored, float top) {
    const std::uint64_t id = layer.id;
    // Keys are looked up and values sampled in the layer's own time. With the playhead at 5 and a
    // layer starting at 2, `t` is 3; it is negative while the playhead is before the layer's
    // start.
    const double t = frame.playhead - layer.start;
    // A property can be stored without having keys, so being stored is not enough to count as
    // animated. With nothing stored, both flags are false.
    const bool animated = stored && animation::param_has_keys(stored->first);
    const bool at_key = stored && has_key_at(stored->first, t);
    // Paths repeat from layer to layer, so the layer must match too, or the same property would
    // light up on each of them.
    const bool focused = frame.editor.graph_property && frame.editor.graph_property->layer == id &&
                         frame.editor.graph_property->path == row.path;
    const gui::Hsla name_colour =
        has_expression_problem(frame.editor, id, row) ? frame.palette.danger : frame.palette.text_secondary;
    // Identifies the property completely, down to session and composition, because the click that
    // uses it comes after this frame has been built.
    const commands::Stopwatch stopwatch{row.path, frame.control.session_number, frame.control.comp, id, row.prop,
                                        row.kind};

    gui::Div box =
        row_box(top, commands::kPropertyRowHeight, frame.palette)
            .id("prop-" + std::to_string(id) + "-" + row.path)
            .pl(34)
            .pr(6)
            .gap(4)
            .bg(focused ? frame.palette.primary_tint : frame.palette.background)
            .on_mouse_down(gui::MouseButton::Left,
                           controller::run_on_editor_for<gui::MouseDownEvent>(
                               frame.weak,
                               [id, path = row.path](Editor& e, EditorHost& h, const gui::MouseDownEvent&) {
                                   commands::click_property_row(e, h, id, path);
                               }))
            .on_mouse_down(gui::MouseButton::Right, controller::pick_graph_property(frame.weak, id, row.path));
    box.child(key_button(frame, stopwatch, animated, at_key));
    box.child(ui::with_text_style(gui::div(), ui::preset::caption)
                  .flex_1()
                  .min_w(0)
                  .truncate()
                  .text_color(name_colour)
                  .child(property_name(row)));
    // Takes the name's colour, so a failing expression turns the icon to the danger colour along
    // with the name.
    if (stored && stored->second) box.child(gui_kit::icon("icons/braces.svg", 12).color(name_colour));
    // With nothing stored there is nothing to sample; the list stays empty and
    // `property_value_text` has only the row to work from.
    const std::vector<double> values = stored ? animation::param_sample(stored->first, t) : std::vector<double>{};
    // Menlo has digits of equal width, so the number does not jitter while the playhead moves. It
    // also refuses to shrink, which leaves the name to be truncated when space runs out.
    box.child(ui::with_text_style(gui::div(), ui::preset::caption)
                  .font_family("Menlo")
                  .flex_shrink_0()
                  .text_color(frame.palette.text)
                  .child(commands::property_value_text(row, values)));
    return box;
}

}  // namespace editor::views
