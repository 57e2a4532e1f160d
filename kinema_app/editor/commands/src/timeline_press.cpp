/*
 * Turns mouse presses on the timeline into selection changes, playhead moves, open menus and the
 * start of drags. A left press is sorted by place: the ruler first, then the graph when it is
 * shown, then the row under the pointer. Each handler hit-tests in local coordinates, updates the
 * selection if needed and then stores a drag describing what was grabbed. The context press uses
 * the same row and key tests but ends in a menu instead of a drag.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/value_graph.hpp"
#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/held_drag.hpp"
#include "editor/commands/layer_lookup.hpp"
#include "editor/commands/timeline_geometry.hpp"
#include "editor/commands/timeline_pointer.hpp"
#include "editor/commands/timeline_rows.hpp"
#include "editor/commands/value_graph_layout.hpp"
#include "platform/contains.hpp"

namespace editor::commands {

namespace {

constexpr float kHandleBandTop = 20.0f;  // the ruler's band of work-area handles, down to its bottom
constexpr double kWorkAreaHandleHit = 5.0;
constexpr double kBarEndHit = 6.0;
constexpr double kGraphHandleHit = 7.0;

void scrub_to(Editor& editor, EditorHost& host, double time) {
    document::stop_playback(editor.documents, host);
    document::set_playhead(editor.documents, host, time);
    start_drag(editor, drag::Scrub{});
}

void press_ruler(Editor& editor, EditorHost& host, gui::Point at, double time) {
    const model::Composition* comp = document::comp_in_view(editor.documents);
    // The upper part of the ruler scrubs, as does a NaN y or a missing composition. Below that
    // band only the work-area handles react.
    if (!comp || !(at.y > kHandleBandTop)) return scrub_to(editor, host, time);
    const document::DocumentSession& session = *current_session(editor);
    // Without a work area of its own, the composition shows handles at 0 and at its duration.
    const auto [start, end] = comp->work_area.value_or(std::pair{0.0, comp->duration});
    const auto hits = [&](double edge) { return std::abs(at.x - timeline_x_of(session, edge)) < kWorkAreaHandleHit; };
    // The start is tested first, so it wins when both edges lie within reach of the pointer.
    if (hits(start)) start_drag(editor, drag::WorkAreaHandle{true});
    else if (hits(end)) start_drag(editor, drag::WorkAreaHandle{false});
}

// The first ease handle of the graphed property's keys under the pointer, incoming before
// outgoing, starts its drag; anything else does nothing.
void press_graph(Editor& editor, gui::Point at) {
    const GraphProperty picked = *editor.graph_property;
    // The property can have gone since it was picked, for example when its row was folded or
    // filtered away; the press then does nothing.
    const std::optional<GraphedProperty> graphed = graphed_property(editor, picked.layer, picked.path);
    if (!graphed) return;
    const ValueGraph graph = value_graph(editor, *graphed);
    if (graph.channels != 1) return;  // only a one-channel graph shows handles
    const document::DocumentSession& session = *current_session(editor);
    const GraphLayout& layout = graph.layout;
    const auto hits = [&](const std::optional<animation::GraphPoint>& handle) {
        return handle &&
               std::abs(timeline_x_of(session, graphed->layer->start + handle->time) - at.x) < kGraphHandleHit &&
               std::abs(layout.y_of(handle->value) - at.y) < kGraphHandleHit;
    };
    for (const animation::KeyHandles& key : animation::param_graph_handles(graphed->param)) {
        for (const bool incoming : {true, false}) {
            if (!hits(incoming ? key.in_value_handle : key.out_value_handle)) continue;
            // The range, factor and height are taken from the layout the press was tested against,
            // so the drag carries the scale that was in force when it began.
            start_drag(editor, drag::GraphHandle{.incoming = incoming,
                                                 .layer = picked.layer,
                                                 .key_time = key.time,
                                                 .path = picked.path,
                                                 .kind = graphed->row.kind,
                                                 .prop = graphed->row.prop,
                                                 .lo = layout.lo,
                                                 .hi = layout.hi,
                                                 .factor = layout.factor,
                                                 .height = layout.height});
            return;
        }
    }
}

// The layer's bar: its ends trim, its middle moves the selected layers, elsewhere scrubs.
void press_layer_row(Editor& editor, EditorHost& host, std::uint64_t id, const gui::MouseDownEvent& event,
                     gui::Point at, double time) {
    const model::Layer* layer = layer_in_view(editor, id);
    if (!layer) return;
    // Copied before the selection changes, so the layer pointer is not needed after set_selection.
    // Unlike key times, these are composition times and take no layer start.
    const double in = layer->in_point, out = layer->out_point;
    document::Selection selection = live_selection(editor);
    // Pressing a layer that is already selected keeps the whole selection, so several layers can
    // be dragged together. Otherwise the layer replaces the selection, or joins it with Control
    // held; either way the selected keys are dropped.
    if (!platform::contains(selection.layers, id)) {
        if (!event.modifiers.control) selection.layers.clear();
        selection.layers.push_back(id);
        selection.keys.clear();
        document::set_selection(editor.documents, host, std::move(selection));
    }
    const document::DocumentSession& session = *current_session(editor);
    const double in_x = timeline_x_of(session, in), out_x = timeline_x_of(session, out);
    // The ends are tested before the middle, and also catch presses just outside the bar. On a
    // short bar from x 200 to 208, a press at 204 is within 6 pixels of both and trims the in
    // point.
    if (std::abs(at.x - in_x) < kBarEndHit) start_drag(editor, drag::Trim{id, true});
    else if (std::abs(at.x - out_x) < kBarEndHit) start_drag(editor, drag::Trim{id, false});
    else if (in_x < at.x && at.x < out_x)
        start_drag(editor, drag::MoveLayersInTime{time, 0.0, document::selected_layer_ids(editor.documents)});
    else scrub_to(editor, host, time);
}

// A keyframe mark starts moving the selected keys; elsewhere the keys are let go and the
// press scrubs.
void press_property_row(Editor& editor, EditorHost& host, const TimelineRow& row, const gui::MouseDownEvent& event,
                        gui::Point at, double time) {
    document::Selection selection = live_selection(editor);
    const std::optional<double> hit = key_hit(editor, row, at.x);
    if (!hit) {
        // Only the keys are cleared; the selected layers stay selected while scrubbing.
        selection.keys.clear();
        document::set_selection(editor.documents, host, std::move(selection));
        return scrub_to(editor, host, time);
    }
    const document::SelectedKey key{row.property->path, row.layer, *hit};
    // A key that is already selected leaves the others selected too, so the group moves as one. A
    // new key replaces them unless Control is held.
    if (!platform::contains(selection.keys, key)) {
        if (!event.modifiers.control) selection.keys.clear();
        selection.keys.push_back(key);
    }
    // The layer owning the key must be selected as well. If it is not, it replaces the selected
    // layers, even with Control held.
    if (!platform::contains(selection.layers, row.layer)) selection.layers = {row.layer};
    document::set_selection(editor.documents, host, std::move(selection));
    // The press time is kept as the drag's origin, next to a shift that starts at zero.
    start_drag(editor, drag::MoveKeysInTime{time, 0.0});
}

void open_menu(Editor& editor, EditorHost& host, gui::Point window, std::uint64_t layer, bool keys) {
    // The menu is placed in window coordinates, not the timeline-local ones used for hit-testing.
    editor.layer_menu = LayerMenu{window.x, window.y, layer, current_view(editor).value_or(CompView{})};
    editor.layer_menu_keys = keys;
    host.notify();
}

}  // namespace

void timeline_press(Editor& editor, EditorHost& host, const gui::MouseDownEvent& event) {
    // This and the menu reset happen for every press, even one on the label column that is then
    // ignored.
    editor.refocus = true;
    editor.layer_menu.reset();
    const document::DocumentSession* session = current_session(editor);
    const gui::Point at = timeline_local(editor, event.position);
    // The negated comparison also turns away a NaN x.
    if (!editor.timeline_bounds || !session || !(at.x >= kTimelineLabelWidth)) return;
    const double time = timeline_time_at(*session, at.x);
    // The ruler comes before the graph and the rows, because scrolled rows can lie beneath it and
    // would otherwise take its presses.
    if (at.y < kTimelineRulerHeight) return press_ruler(editor, host, at, time);
    if (editor.show_graph && editor.graph_property) return press_graph(editor, at);
    // Takes the window y, not the local one, since timeline_row_at subtracts the bounds and the
    // ruler itself.
    const std::optional<TimelineRow> row = timeline_row_at(editor, event.position.y);
    // A press on the tracks that meets no row clears the whole selection, layers and keys alike.
    if (!row) return document::set_selection(editor.documents, host, document::Selection{});
    if (row->property) press_property_row(editor, host, *row, event, at, time);
    else press_layer_row(editor, host, row->layer, event, at, time);
    host.notify();
}

void timeline_context_press(Editor& editor, EditorHost& host, const gui::MouseDownEvent& event) {
    const std::optional<TimelineRow> row = timeline_row_at(editor, event.position.y);
    if (!row) return;
    const gui::Point at = timeline_local(editor, event.position);
    // Labels open the layer menu too, so x only decides whether keys are tested. While the graph
    // is shown there are no key marks to hit.
    const bool on_tracks = editor.timeline_bounds && at.x >= kTimelineLabelWidth && !editor.show_graph;
    // key_hit gives nothing for a row without a property, so the property read below is present
    // whenever there is a hit.
    if (const std::optional<double> hit = on_tracks ? key_hit(editor, *row, at.x) : std::nullopt) {
        const document::SelectedKey key{row->property->path, row->layer, *hit};
        // A key outside the selection becomes the only one selected, with its layer; one inside
        // keeps the group, so the menu opens on all the selected keys.
        if (!platform::contains(live_selection(editor).keys, key)) {
            document::Selection selection = only_layer(row->layer);
            selection.keys.push_back(key);
            document::set_selection(editor.documents, host, std::move(selection));
        }
        return open_menu(editor, host, event.position, row->layer, true);
    }
    // As with keys, a layer already selected keeps its companions for the menu.
    if (!platform::contains(document::selected_layer_ids(editor.documents), row->layer))
        document::set_selection(editor.documents, host, only_layer(row->layer));
    open_menu(editor, host, event.position, row->layer, false);
}

void pick_graph_property(Editor& editor, EditorHost& host, std::uint64_t layer, std::string_view path) {
    // The path is copied into a string, because the view passed in may not outlive the call.
    // Whether the graph is shown is left as it was.
    editor.graph_property = GraphProperty{layer, std::string(path)};
    host.notify();
}

}  // namespace editor::commands
